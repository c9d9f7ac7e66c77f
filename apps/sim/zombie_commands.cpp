// Zombies in scripts:
//   spawn-zombie X Y Z [MODEL]  makes a zombie from the "Zombies/MODEL" template at a
//                               point (MODEL enemy1, enemy2 or crawler; default: enemy1
//                               or enemy2), named "Zombie<N>" with the first free N,
//                               hunting the player (a crawler lies watching until it
//                               sees or hears the player, then gets up)
//   npcs                        one "npc ID FIELD VALUE" line per zombie and field:
//                               position X Y Z, state, target, hitpoints, alive,
//                               following (1 while a friendly NPC follows the player),
//                               crawling (1 while on the ground)

#include "apps/sim/script_command.h"
#include "combat/damage/character_damage.h"
#include "combat/zombies/ai.h"
#include "platform/engine.h"
#include "platform/navigation.h"

#include <fmt/format.h>

#include <cmath>
#include <ostream>

namespace {

std::string FreeZombieName() {
    for (int n = 1;; ++n) {
        std::string name = "Zombie" + std::to_string(n);
        if (!Engine::GameObject::Find(name)) return name;
    }
}

CommandResult SpawnZombie(ScriptContext& context, const ScriptLine& line) {
    auto x = ParseFloat(line.words[1]), y = ParseFloat(line.words[2]), z = ParseFloat(line.words[3]);
    if (!x || !y || !z || !std::isfinite(*x) || !std::isfinite(*y) || !std::isfinite(*z))
        return CommandResult::BadInput("X Y Z must be numbers (metres)");
    std::string model = line.words.size() > 4 ? line.words[4] : "";
    if (!model.empty() && model != "enemy1" && model != "enemy2" && model != "crawler")
        return CommandResult::BadInput("MODEL must be enemy1, enemy2 or crawler");
    if (model.empty()) model = Engine::Random::Range(0, 100) < 50 ? "enemy1" : "enemy2";
    const std::string path = "Zombies/" + model;
    Engine::GameObject* original = Engine::LoadTemplate(path);
    if (!original) return CommandResult::Failed(fmt::format("no template '{}'", path));
    Engine::GameObject* zombie = Engine::Instantiate(*original, Engine::Vec3(*x, *y, *z), Engine::Quat(1, 0, 0, 0));
    zombie->SetName(FreeZombieName());
    zombie->SetActive(true);
    context.out << "spawned " << zombie->Name() << '\n';
    return CommandResult::Ok();
}

std::string StateOf(const AI& ai) {
    const AI::AnimParams& anim = ai.anim;
    if (!ai.Enabled() || anim.Dead) return "Dead";
    if (anim.HitReaction) return "HitReaction";
    if (anim.Screaming) return "Screaming";
    if (anim.Attacking) return "Attacking";
    // Locomotion as the agent moves, whatever the last decision said.
    const Engine::NavMeshAgent* agent = ai.Agent();
    const Engine::Vec3 velocity = agent ? agent->Velocity() : Engine::Vec3(0);
    const float speed = std::hypot(velocity.x, velocity.z);
    if (speed > ai.walkSpeed + 0.1f) return "Running";
    if (speed > 0.1f) return "Walking";
    return "Idle";
}

CommandResult Npcs(ScriptContext& context, const ScriptLine&) {
    // The damage component stays enabled on the dead, so they are listed too.
    for (CharacterDamage* damage : Engine::FindObjectsOfType<CharacterDamage>()) {
        AI* ai = damage->AIComponent.Get();
        if (!ai) continue;
        const std::string& id = ai->GetGameObject().Name();
        auto field = [&](std::string_view name, const std::string& value) {
            context.out << "npc " << id << ' ' << name << ' ' << value << '\n';
        };
        const Engine::Vec3 at = ai->GetTransform().Position();
        field("position", fmt::format("{:.2f} {:.2f} {:.2f}", at.x, at.y, at.z));
        field("state", StateOf(*ai));
        field("target", ai->target ? ai->target->Name() : "none");
        field("hitpoints", fmt::format("{:.1f}", damage->hitPoints));
        field("alive", damage->Dead() ? "0" : "1");
        field("following", ai->followPlayer ? "1" : "0");
        field("crawling", ai->anim.isCrawling > 0 ? "1" : "0");
    }
    return CommandResult::Ok();
}

const SimCommandRegistration kCommands[] = {
    SimCommandRegistration{{"spawn-zombie", "X Y Z [MODEL]", 3, 4, SpawnZombie}},
    SimCommandRegistration{{"npcs", "", 0, 0, Npcs}},
};

}  // namespace
