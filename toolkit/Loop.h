#pragma once
// A do-while with a ceiling, for loops that retry until a condition clears.

class Loop {
  public:
    // Runs `body`, then evaluates `condition`, and repeats while it holds, but runs `body` at
    // most `attemptCount` times in all (once when `attemptCount` is 1 or less). Whether the
    // ceiling cut the loop short is not reported.
    template <class Condition, class Body>
    static void DoWhile(Condition&& condition, Body&& body, int attemptCount = 10) {
        int runs = 0;
        do {
            body();
            ++runs;
        } while (condition() && runs < attemptCount);
    }

    Loop() = delete;
};
