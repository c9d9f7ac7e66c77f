// The first-person player in scripts:
//   player                     its state, one "player FIELD VALUE" line each
//   look YAW PITCH             sets the view (degrees; pitch up +)
//   aim OBJECT-PATH            turns the view to an object's centre: the crosshair
//                              on it, from the eyes or the third-person camera
//   fire [N]                   N trigger pulls (default 1), each pressed in its own
//                              frame and released in the next, after the gun's
//                              fire rate allows (never waiting for a reload)
//   hit                        what the last shot struck: "hit PATH X Y Z", or "hit none"
//   move FORWARD STRAFE SECONDS
//                              walks with the move axes held at those values (-1..1)
//   reload                     presses the reload action and runs until it is done

#include "apps/sim/kit_feed.h"
#include "apps/sim/script_command.h"
#include "apps/sim/simulator.h"
#include "combat/camera/camera_control.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/kit/kit_input.h"
#include "platform/kit/kit_mouse_look.h"
#include "platform/kit/kit_player.h"
#include "platform/kit/kit_walker.h"
#include "platform/kit/kit_weapon.h"
#include "platform/kit/kit_weapons.h"
#include "platform/physics.h"

#include <fmt/format.h>

#include <cmath>
#include <ostream>

namespace {

using namespace Kit;

// Long enough for any gun's cooldown or reload; a script never hangs on one.
constexpr float kWaitLimitSeconds = 10;

// Borrowed pointers, any of which may be null even when a player exists. Running frames can change
// the player or the weapon in hand, so commands that step the simulator call FindParts again for
// fresh ones.
struct Parts {
    KitPlayer* player = nullptr;
    KitInput* input = nullptr;
    KitWalker* walker = nullptr;
    KitMouseLook* look = nullptr;
    KitWeapon* weapon = nullptr;
};

// With no current player everything stays null, so a caller that needs one part can test that part
// alone. The input and walker are sought on the player's own object, the mouse look also among its
// children.
Parts FindParts() {
    Parts parts;
    parts.player = KitPlayer::Current();
    if (!parts.player) return parts;
    parts.input = parts.player->GetComponent<KitInput>();
    parts.walker = parts.player->GetComponent<KitWalker>();
    parts.look = parts.player->GetComponentInChildren<KitMouseLook>();
    KitWeapons* weapons = parts.player->Weapons();
    parts.weapon = weapons ? weapons->CurrentWeapon() : nullptr;
    return parts;
}

// Also the answer when a player exists but lacks the part a command needs, such as its input or
// view.
CommandResult NoPlayer() { return CommandResult::Failed("no player in this scene"); }

// Climbs from the object to its root and puts each parent's name in front, giving for example
// "Yard/Gate/Handle".
std::string PathOf(Engine::GameObject& object) {
    std::string path = object.Name();
    for (Engine::Transform* at = object.GetTransform().Parent(); at; at = at->Parent())
        path = at->GetGameObject().Name() + "/" + path;
    return path;
}

// Falls back to one frame if the duration cannot be converted. With a Dt of 0.02, the 10 second
// wait limit comes to about 500 frames.
long FramesFor(const ScriptContext& context, float seconds) {
    return SecondsToFrames(seconds, context.simulator.Dt()).value_or(1);
}

// The gun shape the weapon's model wears, else the model as built, by its name.
std::string ModelInHand(const KitWeapon* weapon) {
    if (!weapon) return "none";
    if (const Kit::GunShape* shape = weapon->WornGunShape()) return std::string(shape->name);
    return weapon->model ? weapon->model->Name() : "none";
}

// Missing parts print as 0 or "none" instead of dropping their lines, so the output has the same
// 14 fields in the same order whatever the player carries.
CommandResult Player(ScriptContext& context, const ScriptLine&) {
    Parts parts = FindParts();
    if (!parts.player) return NoPlayer();
    auto line = [&context](std::string_view field, const std::string& value) {
        context.out << "player " << field << ' ' << value << '\n';
    };
    auto flag = [](bool value) { return std::string(value ? "1" : "0"); };
    Engine::Vec3 at = parts.player->GetTransform().Position();
    line("position", fmt::format("{:.2f} {:.2f} {:.2f}", at.x, at.y, at.z));
    line("yaw", fmt::format("{:.2f}", parts.look ? parts.look->yaw : 0.0f));
    line("pitch", fmt::format("{:.2f}", parts.look ? parts.look->pitch : 0.0f));
    line("health", fmt::format("{:.1f}", parts.player->hitPoints));
    line("weapon", parts.weapon ? parts.weapon->gunName : "none");
    line("model", ModelInHand(parts.weapon));
    line("clip", std::to_string(parts.weapon ? parts.weapon->bulletsLeft : 0));
    line("ammunition", std::to_string(parts.weapon ? parts.weapon->ammo : 0));
    line("reloading", flag(parts.weapon && parts.weapon->reloading));
    line("grounded", flag(parts.walker && parts.walker->Grounded()));
    line("crouching", flag(parts.walker && parts.walker->Crouching()));
    line("zoomed", flag(parts.player->Zoomed()));
    line("landings", std::to_string(parts.walker ? parts.walker->Landings() : 0));
    line("landing", fmt::format("{:.2f}", parts.walker ? parts.walker->LastLandingDistance() : 0.0f));
    return CommandResult::Ok();
}

// NaN and infinity are refused along with non-numbers, so they cannot reach the view angles. The
// view is set directly, without running a frame.
CommandResult Look(ScriptContext&, const ScriptLine& line) {
    auto yaw = ParseFloat(line.words[1]);
    auto pitch = ParseFloat(line.words[2]);
    if (!yaw || !pitch || !std::isfinite(*yaw) || !std::isfinite(*pitch))
        return CommandResult::BadInput("YAW and PITCH must be numbers (degrees)");
    Parts parts = FindParts();
    if (!parts.look) return NoPlayer();
    parts.look->SetView(*yaw, *pitch);
    return CommandResult::Ok();
}

// The centre of what the shots would hit: the object's collider, else its origin.
Engine::Vec3 CentreOf(Engine::GameObject& object) {
    // The collider's Center is in the object's local space, and TransformPoint brings it into the
    // world. Without a collider the local zero vector gives the object's origin.
    Engine::Transform& transform = object.GetTransform();
    auto* collider = object.GetComponent<Engine::Collider>();
    return transform.TransformPoint(collider ? collider->Center : Engine::Vec3(0));
}

// Lines the object up on the view's centre line in whichever view the camera is in.
CommandResult Aim(ScriptContext&, const ScriptLine& line) {
    Engine::GameObject* target = FindObjectByPath(line.words[1]);
    if (!target) return CommandResult::Failed("no object at '" + line.words[1] + "'");
    Parts parts = FindParts();
    Engine::Camera* camera = Engine::Camera::Main();
    // The turning is done by the main camera's control, not by the mouse look, because the line of
    // sight depends on where the camera stands. A missing camera or control is reported as no
    // player.
    auto* control = camera ? camera->GetComponent<CameraControl>() : nullptr;
    if (!parts.look || !control) return NoPlayer();
    if (!control->LookAt(CentreOf(*target)))
        return CommandResult::Failed("the view cannot be turned onto '" + line.words[1] + "' from where it is");
    // The view has turned without a frame being run, so the changed transforms are handed to
    // physics here for queries made before the next step.
    Engine::Physics::SyncTransforms();
    return CommandResult::Ok();
}

CommandResult Fire(ScriptContext& context, const ScriptLine& line) {
    long count = 1;
    if (line.words.size() > 1) {
        auto parsed = ParseLong(line.words[1]);
        // Zero is accepted and pulls nothing. The upper bound limits how long one line can run.
        if (!parsed || *parsed < 0 || *parsed > 100000) return CommandResult::BadInput("N must be a count of shots");
        count = *parsed;
    }
    Parts parts = FindParts();
    if (!parts.input) return NoPlayer();
    long limit = FramesFor(context, kWaitLimitSeconds);
    for (long shot = 0; shot < count; ++shot) {
        // The weapon is looked up again for each pull, since the frames of the previous pull may
        // have changed which one is in hand.
        Parts now = FindParts();
        // The wait ends when the cooldown does or the limit is reached, and the trigger is pulled
        // in either case. With no weapon there is no wait, but the action is still fed.
        for (long waited = 0; now.weapon && now.weapon->CoolingDown() && waited < limit; ++waited)
            context.simulator.StepFrames(1);
        FeedKitAction(*parts.input, KitAction::Fire, true);
        context.simulator.StepFrames(1);
        // The release gets a frame of its own so that the next pull counts as a new press. "fire
        // 3" therefore takes at least 6 frames, plus any cooldown.
        FeedKitAction(*parts.input, KitAction::Fire, false);
        context.simulator.StepFrames(1);
    }
    return CommandResult::Ok();
}

// The last hit is kept by the weapon, so after a change of weapon this reports the new one's last
// shot.
CommandResult Hit(ScriptContext& context, const ScriptLine&) {
    Parts parts = FindParts();
    if (!parts.player) return NoPlayer();
    const ShotHit* hit = parts.weapon ? &parts.weapon->LastHit() : nullptr;
    // No weapon, a shot that struck nothing and a struck object that is no longer there all print
    // "hit none". That is a normal answer, so the command still succeeds.
    if (!hit || !hit->hit || !hit->object) {
        context.out << "hit none\n";
        return CommandResult::Ok();
    }
    context.out << fmt::format("hit {} {:.2f} {:.2f} {:.2f}\n", PathOf(*hit->object), hit->point.x, hit->point.y,
                               hit->point.z);
    return CommandResult::Ok();
}

CommandResult Move(ScriptContext& context, const ScriptLine& line) {
    auto forward = ParseFloat(line.words[1]);
    auto strafe = ParseFloat(line.words[2]);
    auto seconds = ParseFloat(line.words[3]);
    // Written as a negated <= so that NaN is refused too: a comparison with NaN is false, and a
    // plain > 1 test would let it through.
    if (!forward || !strafe || !(std::abs(*forward) <= 1) || !(std::abs(*strafe) <= 1))
        return CommandResult::BadInput("FORWARD and STRAFE must be numbers from -1 to 1");
    auto frames = seconds ? SecondsToFrames(*seconds, context.simulator.Dt()) : std::nullopt;
    if (!frames) return CommandResult::BadInput("SECONDS must be a number >= 0");
    Parts parts = FindParts();
    if (!parts.input) return NoPlayer();
    // The vector holds strafe in x and forward in y, the reverse of the argument order: "move 1 0
    // 2" sets (0, 1) for two seconds.
    parts.input->SetScriptedMove(Engine::Vec2(*strafe, *forward));
    // Unlike hold, this sets no minimum of one frame.
    context.simulator.StepFrames(*frames);
    // The player is looked up again because it may have gone or been replaced during the walk.
    // Clearing the scripted value ends the override; without this the axes would stay held after
    // the command.
    if (Parts after = FindParts(); after.input) after.input->SetScriptedMove(std::nullopt);
    return CommandResult::Ok();
}

CommandResult Reload(ScriptContext& context, const ScriptLine&) {
    Parts parts = FindParts();
    if (!parts.input) return NoPlayer();
    FeedKitAction(*parts.input, KitAction::Reload, true);
    // The press needs a frame to take effect before the reloading flag is tested below; otherwise
    // the loop could end before the reload had begun.
    context.simulator.StepFrames(1);
    FeedKitAction(*parts.input, KitAction::Reload, false);
    long limit = FramesFor(context, kWaitLimitSeconds);
    // Ends as soon as no weapon is in hand or it is not reloading, which includes a press that
    // started no reload. Reaching the limit also ends the wait, and the command still answers Ok.
    for (long waited = 0; waited < limit; ++waited) {
        Parts now = FindParts();
        if (!now.weapon || !now.weapon->reloading) break;
        context.simulator.StepFrames(1);
    }
    return CommandResult::Ok();
}

// fire may come with no argument, which is why its handler checks the word count; look, aim and
// move have fixed counts and index their words directly.
const SimCommandRegistration kCommands[] = {
    SimCommandRegistration{{"player", "", 0, 0, Player, "prints the first-person player, one player FIELD VALUE line each"}},
    SimCommandRegistration{{"look", "YAW PITCH", 2, 2, Look, "sets the player's view (degrees, pitch up positive)"}},
    SimCommandRegistration{{"aim", "OBJECT-PATH", 1, 1, Aim, "turns the view to an object's centre"}},
    SimCommandRegistration{{"fire", "[N]", 0, 1, Fire, "pulls the fire button N times (default 1)"}},
    SimCommandRegistration{{"hit", "", 0, 0, Hit, "prints what the last shot struck"}},
    SimCommandRegistration{{"move", "FORWARD STRAFE SECONDS", 3, 3, Move, "walks with the move axes held at those values for that long"}},
    SimCommandRegistration{{"reload", "", 0, 0, Reload, "presses the reload action and runs until the reload is done"}},
};

}  // namespace
