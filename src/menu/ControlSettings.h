#pragma once
#include <cstdint>

// Actions and slots index both key tables as [action][slot].
namespace Action {
enum : int { Jump = 0, Left = 1, Right = 2, Crouch = 3, Count = 4 };
}
namespace Slot {
enum : int { Primary = 0, Secondary = 1, Count = 2 };
}

// The key settings record, saved byte for byte: defaultControls, then the live controls.
struct ControlSettings {
    std::int32_t defaultControls[Action::Count][Slot::Count] = {{57, 22}, {0, 71}, {3, 72}, {37, 2}};
    std::int32_t controls[Action::Count][Slot::Count] = {{57, 22}, {0, 71}, {3, 72}, {37, 2}};
};

static_assert(sizeof(ControlSettings) == 64, "Controls.dat is a raw 64-byte copy of the record");
