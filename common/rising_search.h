// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

namespace zodra {

// Of the count values of a rising sequence (each at least the one before), measure(0) to
// measure(count - 1), the index of the one nearest the target; of equally near values, the index
// with the least distance(), and of two as near, the lower. distance() must fall to its least and
// rise after it. For values dear to measure: halving the range, it measures only a few, each once.
template <typename Measure, typename Distance>
int nearestInRising(int count, double target, Measure measure, Distance distance)
{
    std::vector<std::optional<decltype(measure(0))>> measured(static_cast<std::size_t>(count));
    const auto valueAt = [&](int k) {
        auto& value = measured[static_cast<std::size_t>(k)];
        if (!value)
            value = measure(k);
        return *value;
    };
    // The first index from which on the condition holds, or count.
    const auto firstWhere = [count](auto holds) {
        int low = 0;
        int high = count;
        while (low < high) {
            const int middle = (low + high) / 2;
            if (holds(middle))
                high = middle;
            else
                low = middle + 1;
        }
        return low;
    };
    int least = 0;
    for (int k = 1; k < count; ++k) {
        if (distance(k) < distance(least))
            least = k;
    }
    // Of the indices with the same value as k, the one with the least distance.
    const auto nearestAlike = [&](int k) {
        const auto value = valueAt(k);
        const int first = firstWhere([&](int i) { return valueAt(i) >= value; });
        const int last = firstWhere([&](int i) { return valueAt(i) > value; }) - 1;
        return std::clamp(least, first, last);
    };
    // The nearest values are the last below the target and the first from it on.
    const int reaching = firstWhere([&](int i) { return valueAt(i) >= target; });
    int best = nearestAlike(reaching > 0 ? reaching - 1 : 0);
    if (reaching > 0 && reaching < count) {
        const int above = nearestAlike(reaching);
        const auto errorBelow = std::abs(valueAt(best) - target);
        const auto errorAbove = std::abs(valueAt(above) - target);
        if (errorAbove < errorBelow
            || (errorAbove == errorBelow && distance(above) < distance(best)))
            best = above;
    }
    return best;
}

} // namespace zodra
