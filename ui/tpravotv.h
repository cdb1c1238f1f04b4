#pragma once

#include <QDialog>
#include <QPoint>

#include <optional>

class FlatButton;
class FlatMemo;

/// The correct-answers window: every question asked, with its correct
/// answer, in the order asked. Opened modally from the result panel.
class TPravOtv : public QDialog
{
    Q_OBJECT

public:
    explicit TPravOtv(QWidget *parent = nullptr);

    /// Appends one review line to the memo.
    void appendLine(const QString &line);

    FlatMemo *memo() const { return Memo; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    FlatMemo *Memo = nullptr;
    FlatButton *FlatButton1 = nullptr;
    bool m_fontsSet = false;
    std::optional<QPoint> m_lastPos;
};
