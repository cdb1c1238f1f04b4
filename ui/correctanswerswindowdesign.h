// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The correct-answers window's design: every position, size, colour and
// font it fixes, laid out like the design table. Each comment gives the
// control's design name, which is also its objectName.

#include "fonts.h"

#include <QColor>
#include <QFont>
#include <QRect>

namespace CorrectAnswersWindowDesign {

constexpr QSize ClientSize{571, 525};                  // PravOtv
constexpr QRect MemoBox{0, 0, 571, 494};               // Memo
constexpr QRect CloseButtonBox{456, 496, 113, 25};     // FlatButton1

constexpr QColor White{255, 255, 255};                 // the window, FlatButton1 at rest
constexpr QColor ButtonHover{235, 234, 225};           // FlatButton1
constexpr QColor ButtonDown{217, 214, 197};            // FlatButton1

/// The memo's lines (Memo).
inline QFont memoFont()
{
    return Fonts::tahoma(13);
}

/// The caption of the close button (FlatButton1).
inline QFont closeButtonFont()
{
    return Fonts::tahoma(13, true);
}

} // namespace CorrectAnswersWindowDesign
