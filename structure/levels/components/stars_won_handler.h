#pragma once
// Awards the running level's stars as a value of the run rises: a star is
// won once the value reaches its target, from the level's own targets or
// from the four settings. Stars are only ever added, and star 4 is awarded by
// its target even on a level that counts three.

#include "core/messaging/components/run_on_message.h"
#include "structure/levels/object_model/level.h"

namespace Keelwork::GameStructure::Levels::Components {

// `Value` is the message's member holding the new value.
template <class TMessage, auto Value>
class StarsWonHandler : public Messaging::Components::RunOnMessage<TMessage> {
public:
    bool TargetsFromLevelConfig = false;
    int Target1Star = 10;
    int Target2Stars = 20;
    int Target3Stars = 30;
    int Target4Stars = 40;

    void Fields(Engine::FieldVisitor& v) override {
        Messaging::Components::RunOnMessage<TMessage>::Fields(v);
        ZS_FIELD(v, TargetsFromLevelConfig);
        ZS_FIELD(v, Target1Star);
        ZS_FIELD(v, Target2Stars);
        ZS_FIELD(v, Target3Stars);
        ZS_FIELD(v, Target4Stars);
    }

    bool RunMethod(TMessage& message) override {
        if (ObjectModel::Level* level = CurrentLevel()) AwardStars(*level, message.*Value);
        return true;
    }

    // Sets the star bits `value` has reached on `level`.
    void AwardStars(ObjectModel::Level& level, int value) const {
        const int targets[] = {Target1Star, Target2Stars, Target3Stars, Target4Stars};
        int stars = level.StarsWon();
        for (int star = 1; star <= 4; ++star) {
            const bool reached = TargetsFromLevelConfig ? level.StarTarget(star) <= static_cast<float>(value)
                                                        : value >= targets[star - 1];
            if (reached) stars |= 1 << (star - 1);
        }
        level.SetStarsWon(stars);
    }

private:
    // The selected level of the game manager's level collection: the level
    // being played.
    static ObjectModel::Level* CurrentLevel() {
        return GameManager::IsActive() ? GameManager::Instance()->Levels().Selected() : nullptr;
    }
};

}  // namespace Keelwork::GameStructure::Levels::Components
