// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "realign.h"

#include <QDialog>

/// Shows what «Выровнять» would make of the test before it is done: where
/// the empty lines go, every question as it would be (those that change
/// marked), and what would still be left unread. Accepted, the teacher
/// wants it done. Comes up above the test window, as the editor's message
/// boxes do.
///
/// Child objectNames: "realignedTest" (the questions, read-only text),
/// "acceptButton", "cancelButton".
class RealignDialog : public QDialog
{
    Q_OBJECT

public:
    /// \a now is the test as it is, \a replacesEdits says that it holds
    /// edits the realigned test would replace.
    RealignDialog(const Realignment &realignment, const QList<DraftQuestion> &now,
                  bool replacesEdits, QWidget *parent = nullptr);
};
