#pragma once
// TODO(services): stand-in for engine::Analytics (the publisher's SDK facade) until it lands in
// main; same two calls, same arguments. Removed once the handler calls the engine's facade.
#include <string>
#include <string_view>
#include <vector>

struct AnalyticsSdkSeam {
    struct Call {
        bool finished = false;  // false: game started
        bool completed = false;
        float score = 0;
        std::string level;
        bool operator==(const Call&) const = default;
    };
    static std::vector<Call>& calls() {
        static std::vector<Call> recorded;
        return recorded;
    }
    static void GameStarted(std::string_view levelName) {
        calls().push_back({false, false, 0, std::string(levelName)});
    }
    static void GameFinished(bool completed, float score, std::string_view levelName) {
        calls().push_back({true, completed, score, std::string(levelName)});
    }
};
