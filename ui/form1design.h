#pragma once

// The main window's design: every position, size, colour and font it fixes,
// laid out like the design tables. Positions are relative to the parent.

#include <QColor>
#include <QRect>
#include <QString>

namespace Form1Design {

constexpr QSize ClientSize{672, 427};

// On Panel2 (which fills the window).
constexpr QRect Qwestion{96, 45, 569, 74};
constexpr QRect fcLabel1{98, 2, 132, 24};
constexpr QRect fcLabel2{101, 21, 218, 24};
constexpr QRect Panel1{6, 6, 89, 415};
constexpr QRect Abt{17, 120, 65, 55};
constexpr QRect Bbt{17, 179, 65, 55};
constexpr QRect Cbt{17, 238, 65, 55};
constexpr QRect Dbt{17, 297, 65, 56};
constexpr QRect Ebt{17, 356, 65, 55};
constexpr QRect PanOtv{99, 120, 566, 302};
constexpr QRect PanRes{99, 120, 566, 301};
constexpr QRect Exit2{647, 5, 19, 19};
constexpr QRect Panel3{360, 4, 280, 29};

// On PanOtv: one answer label per slot A to E.
constexpr QRect Otvet1{8, 8, 529, 49};
constexpr QRect Otvet2{8, 67, 529, 49};
constexpr QRect Otvet3{8, 125, 529, 49};
constexpr QRect Otvet4{8, 184, 529, 49};
constexpr QRect Otvet5{8, 243, 529, 49};

// On PanRes. Effect labels size themselves; these are their design boxes.
constexpr QRect Textt{32, 3, 318, 32};
constexpr QRect persent{372, 2, 81, 44};
constexpr QRect pravo{337, 90, 28, 21};
constexpr QRect Nepravo{338, 122, 28, 21};
constexpr QRect Kol{69, 56, 104, 22};
constexpr QRect Neprav{96, 120, 205, 22};
constexpr QRect Prav{96, 88, 185, 22};
constexpr QRect TextO{280, 251, 118, 32};
constexpr QRect Ocenka{404, 246, 81, 44};
constexpr QRect Pravot{96, 152, 193, 25};

// On Panel3.
constexpr QRect Vopros{134, 4, 63, 22};
constexpr QRect Image7{8, 5, 120, 21};
constexpr QRect Image8{8, 5, 120, 21};

constexpr QColor White{255, 255, 255};
constexpr QColor LightBlue{144, 200, 255};     // PanOtv, PanRes
constexpr QColor Purple{128, 0, 128};          // question text
constexpr QColor Caption{48, 48, 48};          // headings and result texts
constexpr QColor DarkGreen{0, 48, 0};          // "Результат тестирования", "Оценка :"
constexpr QColor Progress{144, 48, 0};         // Vopros
constexpr QColor WrongCountColor{255, 255, 238};
constexpr QColor RightBack{208, 255, 208};     // Image7
constexpr QColor WrongBack{255, 104, 0};       // Image8
constexpr QColor PravotHover{239, 233, 224};
constexpr QColor PravotDown{143, 183, 207};

constexpr QPoint PersentShadow{2, 3};
constexpr QPoint CountShadow{2, 1};

/// Indicator display time.
constexpr int TimerInterval = 700;

} // namespace Form1Design
