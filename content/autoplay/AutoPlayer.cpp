#include "content/autoplay/AutoPlayer.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace content {
namespace {

using nlohmann::json;
using Kind = engine::automation::Step::Kind;

// A person's pause between gestures, in seconds.
constexpr double kThinkMin = 0.1, kThinkMax = 0.6;
constexpr double kLook = 0.1;             // seconds between two looks when there is nothing to do
constexpr double kDragSeconds = 0.2;      // each drag's move, as a quick finger makes it
constexpr double kBlendSeconds = 0.7;     // the view's move to the fight camera, and a margin
constexpr engine::Vector2 kBeside{4, 4};  // the screen's bottom-left corner: nothing there

std::string PlayerCell(size_t i) {
    return "cell:player:" + std::to_string(i);
}
std::string OpponentCell(size_t i) {
    return "cell:opponent:" + std::to_string(i);
}

bool Has(const json& cell) {
    return cell.is_object() && cell["item"].is_object();
}
const json& ItemOf(const json& cell) {
    return cell["item"];
}
bool Ruined(const json& item) {
    return item["destroyed"].get<bool>();
}
bool Is(const json& item, const char* type) {
    return item["type"] == type;
}
bool Warned(const json& cell) {
    return cell.value("warned", false);
}
// A surviving item: held, not destroyed, not a bomb.
bool Surviving(const json& cell) {
    return Has(cell) && !Ruined(ItemOf(cell)) && !Is(ItemOf(cell), "Bomb");
}

// An empty player cell that no fire and no shot warning threatens.
std::optional<size_t> SafeEmptyCell(const json& player) {
    for (size_t i = 0; i < player.size(); ++i) {
        const json& cell = player[i];
        if (cell.is_object() && !Has(cell) && !cell["burning"].get<bool>() && !Warned(cell))
            return i;
    }
    return std::nullopt;
}

}  // namespace

const char* AutoPlayer::Name(Result result) {
    switch (result) {
        case Result::Won:
            return "won";
        case Result::Lost:
            return "lost";
        case Result::TimedOut:
            return "timed out";
    }
    return "?";
}

bool AutoPlayer::Run(Kind kind, const std::string& target, double seconds) {
    engine::automation::Step step;
    step.kind = kind;
    step.target.name = target;
    step.seconds = seconds;
    step.index = static_cast<size_t>(++actions_);
    return runner_.Run(step).status == engine::automation::StepResult::Status::Ok;
}

void AutoPlayer::Wait(double seconds) {
    engine::automation::Step step;
    step.kind = Kind::Wait;
    step.seconds = seconds;
    runner_.Run(step);
}

bool AutoPlayer::Drag(const std::string& from, const std::string& to) {
    if (!Run(Kind::Press, from)) return false;
    // A target that went away meanwhile (a hidden button, a cell off screen) ends the drag
    // where the pointer is: the item goes back or the purchase is not made.
    if (!Run(Kind::Move, to, kDragSeconds) || !Run(Kind::Release, to)) {
        Lift();
        return false;
    }
    return true;
}

void AutoPlayer::Lift() {
    engine::automation::Step lift;
    lift.kind = Kind::Release;
    lift.target.isPixels = true;
    lift.target.pixels = app_.pointerPosition();
    runner_.Run(lift);
}

bool AutoPlayer::Tap(engine::Vector2 at) {
    engine::automation::Step tap;
    tap.kind = Kind::Tap;
    tap.target.isPixels = true;
    tap.target.pixels = at;
    return runner_.Run(tap).status == engine::automation::StepResult::Status::Ok;
}

bool AutoPlayer::Fire(const std::string& bombCell, const std::string& target) {
    if (!Run(Kind::Press, bombCell)) return false;
    if (!Run(Kind::Move, "zone:fight", kDragSeconds)) {
        Lift();
        return false;
    }
    if (!AimWatchingTheThreatCard()) {
        if (!Run(Kind::Release, "zone:endFight")) Lift();
        return false;  // called off: no pause to think, the next look dodges
    }
    if (!Run(Kind::Release, target)) {
        // The target left the screen: slide back to call the attack off.
        if (!Run(Kind::Release, "zone:endFight")) Lift();
        return false;
    }
    return true;
}

bool AutoPlayer::AimWatchingTheThreatCard() {
    for (double aimed = 0; aimed < kBlendSeconds; aimed += kLook) {
        Wait(kLook);
        const json dump = runner_.Dump();
        const json& card = dump["hud"]["threat"];
        if (!card["shown"].get<bool>()) continue;
        // The card names the cell: the dodge after the aim goes on from this first sight.
        const double now = dump["time"].get<double>();
        auto [it, fresh] = noticed_.try_emplace(card["cell"].get<size_t>(), now, 0.0);
        if (fresh) it->second.second = Uniform(reaction_ / 4, reaction_);
        if (now - it->second.first >= it->second.second) return false;
    }
    return true;
}

double AutoPlayer::Uniform(double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng_);
}

bool AutoPlayer::Dodge(const json& dump) {
    const json& player = dump["player"];
    const bool asked = dump["hud"]["hints"].value("dodging", false);
    const double now = dump["time"].get<double>();
    for (size_t i = 0; i < player.size(); ++i) {
        const json& cell = player[i];
        if (!Warned(cell)) noticed_.erase(i);
        if (!Has(cell) || Ruined(ItemOf(cell))) continue;  // a ruin cannot move
        if (!Warned(cell) && !asked) continue;
        if (Warned(cell)) {
            auto [it, fresh] = noticed_.try_emplace(i, now, 0.0);
            if (fresh) it->second.second = Uniform(reaction_ / 4, reaction_);
            if (now - it->second.first < it->second.second) continue;  // not noticed yet
        }
        const auto to = SafeEmptyCell(player);
        if (!to) return false;
        return Drag(PlayerCell(i), PlayerCell(*to));
    }
    return false;
}

bool AutoPlayer::Repair(const json& dump) {
    const json& player = dump["player"];
    std::optional<size_t> tools, ruin;
    for (size_t i = 0; i < player.size(); ++i) {
        if (!Has(player[i])) continue;
        const json& item = ItemOf(player[i]);
        if (Is(item, "Tools") && item["level"] == 0 && !tools) tools = i;
        if (Is(item, "Home") && Ruined(item) && !ruin) ruin = i;
    }
    if (!tools || !ruin) return false;
    return Drag(PlayerCell(*tools), PlayerCell(*ruin));
}

bool AutoPlayer::Shoot(const json& dump) {
    const json& player = dump["player"];
    const json& opponent = dump["opponent"];
    std::optional<size_t> bomb;
    for (size_t i = 0; i < player.size() && !bomb; ++i)
        if (Has(player[i]) && Is(ItemOf(player[i]), "Bomb")) bomb = i;
    if (!bomb) return false;
    std::optional<size_t> best;
    int bestScore = -1;
    for (size_t i = 0; i < opponent.size(); ++i) {
        if (!Surviving(opponent[i]) || Warned(opponent[i])) continue;  // one shot per target
        const json& item = ItemOf(opponent[i]);
        const int score = (item["shielded"].get<bool>() ? 0 : 10) + item["level"].get<int>();
        if (score > bestScore) {
            bestScore = score;
            best = i;
        }
    }
    if (!best) return false;
    return Fire(PlayerCell(*bomb), OpponentCell(*best));
}

bool AutoPlayer::Merge(const json& dump) {
    const json& player = dump["player"];
    for (size_t i = 0; i < player.size(); ++i) {
        if (!Has(player[i])) continue;
        const json& a = ItemOf(player[i]);
        if (Ruined(a) || a["level"].get<int>() >= 2 || Is(a, "Bomb")) continue;
        for (size_t j = i + 1; j < player.size(); ++j) {
            if (!Has(player[j])) continue;
            const json& b = ItemOf(player[j]);
            if (Ruined(b) || b["type"] != a["type"] || b["level"] != a["level"]) continue;
            return Drag(PlayerCell(j), PlayerCell(i));
        }
    }
    return false;
}

bool AutoPlayer::Buy(const json& dump) {
    const json& player = dump["player"];
    const auto to = SafeEmptyCell(player);
    if (!to) return false;
    bool ruin = false, tools = false, bomb = false;
    int intactHomes = 0;
    for (const json& cell : player) {
        if (!Has(cell)) continue;
        const json& item = ItemOf(cell);
        ruin = ruin || (Is(item, "Home") && Ruined(item));
        tools = tools || Is(item, "Tools");
        bomb = bomb || Is(item, "Bomb");
        if (Is(item, "Home") && !Ruined(item)) ++intactHomes;
    }
    const int purse = dump["purse"].get<int>();
    const json& buttons = dump["hud"]["buttons"];
    const auto canBuy = [&](const char* type) {
        return buttons[type]["shown"].get<bool>() && dump["prices"][type].get<int>() <= purse;
    };
    const char* choice = nullptr;
    if (ruin && !tools && canBuy("Tools"))
        choice = "Tools";
    else if (intactHomes < 2 && buttons["Home"]["shown"].get<bool>())
        // One hit must not end the level: save up for a second home before anything else.
        choice = canBuy("Home") ? "Home" : nullptr;
    else if (!bomb && canBuy("Bomb"))
        choice = "Bomb";
    else if (canBuy("Home"))
        choice = "Home";
    if (!choice) return false;
    return Drag(std::string("shop:") + choice, PlayerCell(*to));
}

bool AutoPlayer::Act(const json& dump) {
    return Dodge(dump) || Repair(dump) || Shoot(dump) || Merge(dump) || Buy(dump);
}

AutoPlayer::Outcome AutoPlayer::Play(double maxSeconds) {
    Outcome outcome;
    // Past the frame from which a press starts the game, and the cells' pop-in.
    Wait(0.8);
    // A touch beside the board, as a player's first, starts the game.
    Tap(kBeside);
    double startedAt = -1;
    for (;;) {
        const json dump = runner_.Dump();
        const double now = dump["time"].get<double>();
        if (startedAt < 0 && dump["level"]["started"].get<bool>()) startedAt = now;
        const json& hud = dump["hud"];
        const double played = startedAt < 0 ? 0 : now - startedAt;
        // A closed window ends the run too: no more frames would come.
        if (hud["levelUp"].get<bool>() || hud["gameOver"].get<bool>() || played > maxSeconds ||
            app_.quitRequested()) {
            outcome.result = hud["levelUp"].get<bool>()    ? Result::Won
                             : hud["gameOver"].get<bool>() ? Result::Lost
                                                           : Result::TimedOut;
            outcome.seconds = played;
            outcome.frames = dump["frame"].get<long>();
            const json& threat = hud["threat"];
            outcome.strikesLanded = threat["strikesLanded"].get<int>();
            outcome.strikesLandedWhileAiming = threat["strikesLandedWhileAiming"].get<int>();
            break;
        }
        if (Act(dump))
            Wait(Uniform(kThinkMin, kThinkMax));
        else
            Wait(kLook);
    }
    outcome.actions = actions_;
    return outcome;
}

}  // namespace content
