#pragma once
// Generic walks, shuffles and random picks on any indexable list (std::vector, std::array,
// std::span, built-in arrays).
//
// A walk fixes its end once, from the start index and count given at the call, and reads the
// element by index afresh at every step. So a backward walk may remove the element it visits
// (or any after it) without disturbing the rest of the walk; a forward walk must not shrink the
// list, since its end stays where it was and it would read past the list's end; elements added
// beyond the end are not visited. Reading outside the list raises std::out_of_range and stops the
// walk. The callback receives a copy of the element, and its index when it takes two arguments.
#include <chrono>
#include <cstddef>
#include <functional>
#include <iterator>
#include <random>
#include <ranges>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Random.h"

class ListUtility {
  public:
    // One generator for the whole program, seeded from the clock on first use; used only by
    // Shuffle, so that shuffles do not disturb the engine's seeded random sequence.
    static std::mt19937& RandomNumberGenerator() {
        static std::mt19937 generator(static_cast<std::mt19937::result_type>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count()));
        return generator;
    }

    // In place: for n from the count down to 2, swap the element at n - 1 with one drawn
    // uniformly from 0..n - 1.
    template <class List>
    static void Shuffle(List& list) {
        for (int n = Count(list); n > 1; --n) {
            std::uniform_int_distribution<int> pick(0, n - 1);
            int k = pick(RandomNumberGenerator());
            using std::swap;
            swap(list[static_cast<size_t>(n - 1)], list[static_cast<size_t>(k)]);
        }
    }

    // An element at an index drawn with the engine's random source; std::out_of_range on an
    // empty list.
    template <class List>
    static auto GetRandomValue(const List& list) {
        return At(list, engine::Random::Range(0, Count(list)));
    }

    template <class List, class Callback>
    static void Iterate(List& list, Callback&& callback) {
        IterateBase(list, 0, Count(list), 1, std::forward<Callback>(callback));
    }
    // Indexes startIndex, startIndex + 1, ... while below startIndex + count.
    template <class List, class Callback>
    static void Iterate(List& list, int startIndex, int count, Callback&& callback) {
        IterateBase(list, startIndex, count, 1, std::forward<Callback>(callback));
    }
    template <class List, class Callback>
    static void IterateBack(List& list, Callback&& callback) {
        int count = Count(list);
        IterateBase(list, count - 1, count, -1, std::forward<Callback>(callback));
    }
    // Indexes startIndex, startIndex - 1, ... while at least startIndex - count + 1.
    template <class List, class Callback>
    static void IterateBack(List& list, int startIndex, int count, Callback&& callback) {
        IterateBase(list, startIndex, count, -1, std::forward<Callback>(callback));
    }

    ListUtility() = delete;

  private:
    template <class List>
    static int Count(const List& list) {
        return static_cast<int>(std::size(list));
    }

    template <class List>
    static std::ranges::range_value_t<List> At(const List& list, int index) {
        if (index < 0 || index >= Count(list))
            throw std::out_of_range("Index " + std::to_string(index) +
                                    " is out of range for a list of " +
                                    std::to_string(Count(list)) + " elements");
        return list[static_cast<size_t>(index)];
    }

    // A null function pointer or an empty std::function is skipped; other callables never are.
    template <class C>
    static bool IsAbsent(const C& callback) {
        if constexpr (std::is_pointer_v<C> || std::is_member_pointer_v<C>)
            return callback == nullptr;
        else if constexpr (requires { callback.target_type(); })
            return !callback;
        else
            return false;
    }

    template <class List, class Callback>
    static void IterateBase(List& list, int startIndex, int count, int step, Callback&& callback) {
        if (Count(list) == 0) return;
        using Element = std::ranges::range_value_t<List>;
        const int end = step > 0 ? startIndex + count : startIndex - count + 1;
        auto accepts = [&](int index) { return step > 0 ? index < end : index >= end; };
        const bool absent = IsAbsent(callback);
        for (int index = startIndex; accepts(index); index += step) {
            Element element = At(list, index);
            if (absent) continue;
            if constexpr (std::is_invocable_v<Callback&, Element&, int>)
                callback(element, index);
            else
                callback(element);
        }
    }
};
