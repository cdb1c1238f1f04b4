#pragma once

#include <QDialog>
#include <QPoint>
#include <QStringList>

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

    /// The memo, made now if the window has not been shown yet.
    FlatMemo *memo();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    /// Makes the controls. Most runs end without opening this window, so
    /// they are made when first needed rather than at start-up.
    void createControls();

    QStringList m_pending; ///< lines that came before the memo was made
    FlatMemo *Memo = nullptr;
    FlatButton *FlatButton1 = nullptr;
    std::optional<QPoint> m_lastPos;
};
