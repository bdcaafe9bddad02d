#include "platform/window_placement.h"

#include <algorithm>
#include <optional>

namespace curvefit {

namespace {

enum class Side { Right, Left, Below };

// The room on a side of anchor: the strip of the available area beyond it
// (and the gap).
WindowRect Room(Side side, const WindowRect& anchor, const WindowRect& available) {
    WindowRect room = available;
    switch (side) {
        case Side::Right:
            room.Left = anchor.Right() + kWindowGap;
            room.Width = available.Right() - room.Left;
            break;
        case Side::Left: room.Width = anchor.Left - kWindowGap - available.Left; break;
        case Side::Below:
            room.Top = anchor.Bottom() + kWindowGap;
            room.Height = available.Bottom() - room.Top;
            break;
    }
    return room;
}

bool Fits(WindowSize size, const WindowRect& room) { return room.Width >= size.Width && room.Height >= size.Height; }

// The window beside anchor's top (right, left) or left edge (below), moved
// into the room where it would stick out of it.
WindowRect PlaceIn(Side side, const WindowRect& anchor, WindowSize size, const WindowRect& room) {
    WindowRect at{0, 0, size.Width, size.Height};
    switch (side) {
        case Side::Right: at.Left = room.Left, at.Top = anchor.Top; break;
        case Side::Left: at.Left = room.Right() - size.Width, at.Top = anchor.Top; break;
        case Side::Below: at.Left = anchor.Left, at.Top = room.Top; break;
    }
    at.Left = std::max(room.Left, std::min(at.Left, room.Right() - size.Width));
    at.Top = std::max(room.Top, std::min(at.Top, room.Bottom() - size.Height));
    return at;
}

struct Candidate {
    Side Beside;
    const WindowRect* Anchor;
};

// Right of main, then of each other window; the same left; then stacked
// under the other windows, then under main.
std::vector<Candidate> Candidates(const WindowRect& main, const std::vector<WindowRect>& others) {
    std::vector<Candidate> candidates;
    for (const Side side : {Side::Right, Side::Left}) {
        candidates.push_back({side, &main});
        for (const WindowRect& other : others) candidates.push_back({side, &other});
    }
    for (const WindowRect& other : others) candidates.push_back({Side::Below, &other});
    candidates.push_back({Side::Below, &main});
    return candidates;
}

}  // namespace

WindowRect FrameBeside(const WindowRect& main, const std::vector<WindowRect>& others, WindowSize preferred,
                       WindowSize minimum, const WindowRect& available) {
    const auto coversNone = [&](const WindowRect& frame) {
        if (frame.Overlaps(main)) return false;
        return std::none_of(others.begin(), others.end(), [&](const WindowRect& o) { return frame.Overlaps(o); });
    };
    const std::vector<Candidate> candidates = Candidates(main, others);
    for (const bool shrink : {false, true}) {
        for (const Candidate& c : candidates) {
            const WindowRect room = Room(c.Beside, *c.Anchor, available);
            WindowSize size = preferred;
            if (shrink) {
                size = {std::min(preferred.Width, room.Width), std::min(preferred.Height, room.Height)};
                if (size.Width < minimum.Width || size.Height < minimum.Height) continue;
            }
            if (!Fits(size, room)) continue;
            const WindowRect frame = PlaceIn(c.Beside, *c.Anchor, size, room);
            if (coversNone(frame)) return frame;
        }
    }
    // No room anywhere: the side of main with the most, kept on the screen.
    Side best = Side::Right;
    long most = -1;
    for (const Side side : {Side::Right, Side::Left, Side::Below}) {
        const WindowRect room = Room(side, main, available);
        const long area = static_cast<long>(std::max(0, room.Width)) * std::max(0, room.Height);
        if (area > most) most = area, best = side;
    }
    WindowRect frame = PlaceIn(best, main, preferred, Room(best, main, available));
    frame.Left = std::max(available.Left, std::min(frame.Left, available.Right() - frame.Width));
    frame.Top = std::max(available.Top, std::min(frame.Top, available.Bottom() - frame.Height));
    return frame;
}

}  // namespace curvefit
