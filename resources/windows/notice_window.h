// NoticeWindow: the modal notice shown before a new test, with the mouse pictures that
// explain page navigation.
#pragma once

#include "runtime/control_ref.h"

namespace NoticeWindow {

inline constexpr rt::WindowId Id = 4;
inline constexpr rt::WindowRef Self = rt::MakeWindowRef(Id);

inline constexpr std::array<rt::ControlName, 8> Controls = {{
    {"图片框3", rt::ControlKind::PicBox},
    {"透明标签3", rt::ControlKind::TransLabel},
    {"图片框2", rt::ControlKind::PicBox},
    {"图片框1", rt::ControlKind::PicBox},
    {"透明标签2", rt::ControlKind::TransLabel},
    {"透明标签1", rt::ControlKind::TransLabel},
    {"透明标签4", rt::ControlKind::TransLabel},
    {"透明标签5", rt::ControlKind::TransLabel},
}};

RT_CONTROL(PicBox, 图片框3);     // the close picture
RT_CONTROL(TransLabel, 透明标签3);
RT_CONTROL(PicBox, 图片框2);     // left mouse button: forward
RT_CONTROL(PicBox, 图片框1);     // right mouse button: back
RT_CONTROL(TransLabel, 透明标签2);
RT_CONTROL(TransLabel, 透明标签1);
RT_CONTROL(TransLabel, 透明标签4);
RT_CONTROL(TransLabel, 透明标签5);

}  // namespace NoticeWindow
