#include "layout/BoxCounter.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <utility>

namespace {

// Below this many pairs comparing each pair costs less than sorting: a
// page of a few dozen labels with their texts and frames.
constexpr std::size_t FewPairs = 8192;

struct Point {
    std::int64_t X;
    std::int64_t Y;
};

// A Fenwick tree of counts over positions 0..size-1.
class Counts {
public:
    explicit Counts(std::size_t size) : FTree(size + 1, 0) {}
    void Add(std::size_t position) {
        for (std::size_t i = position + 1; i < FTree.size(); i += i & (~i + 1)) ++FTree[i];
    }
    // How many were added at positions below `end`.
    std::int64_t Below(std::size_t end) const {
        std::int64_t sum = 0;
        for (std::size_t i = end; i > 0; i -= i & (~i + 1)) sum += FTree[i];
        return sum;
    }

private:
    std::vector<std::int64_t> FTree;
};

// For each corner, how many points lie at or below it on both axes
// (x <= corner.X and y <= corner.Y): one sweep along x.
std::vector<std::int64_t> AtOrBelow(std::vector<Point> points, const std::vector<Point>& corners) {
    std::vector<std::int64_t> ys(points.size());
    std::transform(points.begin(), points.end(), ys.begin(), [](const Point& p) { return p.Y; });
    std::sort(ys.begin(), ys.end());
    std::sort(points.begin(), points.end(),
              [](const Point& a, const Point& b) { return a.X < b.X; });
    std::vector<std::size_t> order(corners.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return corners[a].X < corners[b].X; });

    Counts counts(ys.size());
    std::vector<std::int64_t> result(corners.size(), 0);
    std::size_t next = 0;
    for (const std::size_t q : order) {
        for (; next < points.size() && points[next].X <= corners[q].X; ++next) {
            const auto at = std::lower_bound(ys.begin(), ys.end(), points[next].Y) - ys.begin();
            counts.Add(static_cast<std::size_t>(at));
        }
        const auto end = std::upper_bound(ys.begin(), ys.end(), corners[q].Y) - ys.begin();
        result[q] = counts.Below(static_cast<std::size_t>(end));
    }
    return result;
}

std::int64_t AtOrBelow(const std::vector<std::int64_t>& sorted, std::int64_t value) {
    return std::upper_bound(sorted.begin(), sorted.end(), value) - sorted.begin();
}

std::int64_t AtOrAbove(const std::vector<std::int64_t>& sorted, std::int64_t value) {
    return sorted.end() - std::lower_bound(sorted.begin(), sorted.end(), value);
}

}  // namespace

// A box misses a question exactly when it lies wholly to its left (A),
// right (B), above (C) or below (D). A and B cannot both hold, nor C and D,
// so the boxes met are all, less A, B, C and D, plus the four corners
// A∩C, A∩D, B∩C, B∩D counted twice. A corner is a dominance count; a
// coordinate's sign is turned where the comparison goes the other way.
std::vector<std::int64_t> CountMeetings(const std::vector<TDotBox>& boxes,
                                        const std::vector<TDotBox>& questions) {
    // Empty boxes meet nothing, so only the solid ones are counted.
    std::vector<TDotBox> solid;
    std::copy_if(boxes.begin(), boxes.end(), std::back_inserter(solid),
                 [](const TDotBox& b) { return !b.Empty(); });
    if (boxes.size() * questions.size() <= FewPairs) {
        std::vector<std::int64_t> met(questions.size(), 0);
        for (std::size_t i = 0; i < questions.size(); ++i) {
            const TDotBox& q = questions[i];
            if (q.Empty()) continue;
            // No branch per box: every page asks this of every label.
            std::int64_t count = 0;
            for (const TDotBox& box : solid)
                count += static_cast<std::int64_t>((box.Left < q.Right) & (q.Left < box.Right) &
                                                   (box.Top < q.Bottom) & (q.Top < box.Bottom));
            met[i] = count;
        }
        return met;
    }
    const auto side = [&](auto member) {
        std::vector<std::int64_t> values(solid.size());
        std::transform(solid.begin(), solid.end(), values.begin(), member);
        std::sort(values.begin(), values.end());
        return values;
    };
    const auto lefts = side([](const TDotBox& b) { return b.Left; });
    const auto rights = side([](const TDotBox& b) { return b.Right; });
    const auto tops = side([](const TDotBox& b) { return b.Top; });
    const auto bottoms = side([](const TDotBox& b) { return b.Bottom; });

    const auto corner = [&](auto boxPoint, auto questionPoint) {
        std::vector<Point> points(solid.size());
        std::transform(solid.begin(), solid.end(), points.begin(), boxPoint);
        std::vector<Point> corners(questions.size());
        std::transform(questions.begin(), questions.end(), corners.begin(), questionPoint);
        return AtOrBelow(std::move(points), corners);
    };
    // Right <= q.Left with Bottom <= q.Top, with Top >= q.Bottom; Left >=
    // q.Right with the same two.
    const auto leftAbove = corner(
        [](const TDotBox& b) {
            return Point{b.Right, b.Bottom};
        },
        [](const TDotBox& q) {
            return Point{q.Left, q.Top};
        });
    const auto leftBelow = corner(
        [](const TDotBox& b) {
            return Point{b.Right, -b.Top};
        },
        [](const TDotBox& q) {
            return Point{q.Left, -q.Bottom};
        });
    const auto rightAbove = corner(
        [](const TDotBox& b) {
            return Point{-b.Left, b.Bottom};
        },
        [](const TDotBox& q) {
            return Point{-q.Right, q.Top};
        });
    const auto rightBelow = corner(
        [](const TDotBox& b) {
            return Point{-b.Left, -b.Top};
        },
        [](const TDotBox& q) {
            return Point{-q.Right, -q.Bottom};
        });

    std::vector<std::int64_t> met(questions.size(), 0);
    const auto all = static_cast<std::int64_t>(solid.size());
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const TDotBox& q = questions[i];
        if (q.Empty()) continue;
        met[i] = all - AtOrBelow(rights, q.Left) - AtOrAbove(lefts, q.Right) -
                 AtOrBelow(bottoms, q.Top) - AtOrAbove(tops, q.Bottom) + leftAbove[i] +
                 leftBelow[i] + rightAbove[i] + rightBelow[i];
    }
    return met;
}
