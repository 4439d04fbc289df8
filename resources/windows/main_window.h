// MainWindow: the program's top-level window, and the refs of its controls. The control
// list here is the order of the description's control table (main_window.cpp), which
// static_asserts that both agree.
#pragma once

#include "runtime/control_ref.h"

namespace MainWindow {

inline constexpr rt::WindowId Id = 1;
inline constexpr rt::WindowRef Self = rt::MakeWindowRef(Id);

inline constexpr std::array<rt::ControlName, 21> Controls = {{
    {"编辑框1", rt::ControlKind::EditBox},
    {"外形_题目卡", rt::ControlKind::ShapeBox},
    {"标签_标题", rt::ControlKind::TransLabel},
    {"图片框1", rt::ControlKind::PicBox},
    {"动画框1", rt::ControlKind::CartoonBox},
    {"画板A", rt::ControlKind::DrawPanel},
    {"画板B", rt::ControlKind::DrawPanel},
    {"画板C", rt::ControlKind::DrawPanel},
    {"外形_开启界面", rt::ControlKind::ShapeBox},
    {"图片框2", rt::ControlKind::PicBox},
    {"按钮_新开", rt::ControlKind::PicBtn},
    {"按钮_继续", rt::ControlKind::PicBtn},
    {"透明标签1", rt::ControlKind::TransLabel},
    {"外形_结果", rt::ControlKind::ShapeBox},
    {"编辑框_汇总", rt::ControlKind::RichEdit},
    {"编辑框2", rt::ControlKind::EditBox},
    {"时钟1", rt::ControlKind::Timer},
    {"按钮_分享", rt::ControlKind::PicBtn},
    {"通用对话框1", rt::ControlKind::CommonDlg},
    {"按钮_再见", rt::ControlKind::PicBtn},
    {"透明标签2", rt::ControlKind::TransLabel},
}};

// The question card.
RT_CONTROL(ShapeBox, 外形_题目卡);
RT_CONTROL(TransLabel, 标签_标题);
RT_CONTROL(PicBox, 图片框1);
RT_CONTROL(CartoonBox, 动画框1);
RT_CONTROL(DrawPanel, 画板A);
RT_CONTROL(DrawPanel, 画板B);
RT_CONTROL(DrawPanel, 画板C);
// The opening panel.
RT_CONTROL(ShapeBox, 外形_开启界面);
RT_CONTROL(PicBox, 图片框2);
RT_CONTROL(PicBtn, 按钮_新开);
RT_CONTROL(PicBtn, 按钮_继续);
RT_CONTROL(TransLabel, 透明标签1);
// The result panel.
RT_CONTROL(ShapeBox, 外形_结果);
RT_CONTROL(RichEdit, 编辑框_汇总);
RT_CONTROL(EditBox, 编辑框2);
RT_CONTROL(Timer, 时钟1);
RT_CONTROL(PicBtn, 按钮_分享);
RT_CONTROL(CommonDlg, 通用对话框1);
RT_CONTROL(PicBtn, 按钮_再见);
RT_CONTROL(TransLabel, 透明标签2);
// Directly on the window.
RT_CONTROL(EditBox, 编辑框1);

}  // namespace MainWindow
