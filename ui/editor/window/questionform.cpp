// SPDX-License-Identifier: GPL-3.0-or-later
#include "questionform.h"

#include "fillmeter.h"
#include "labelfit.h"
#include "problemlist.h"
#include "wrappedlineedit.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

// The grid's columns.
enum Column { CaptionColumn, EditColumn, FillColumn, RightColumn, ColumnCount };

// "questionEdit", "noteFix", "answerMessage3" and the like.
QString childName(Field field, const char *part)
{
    if (field == Field::Question)
        return QStringLiteral("question") + QLatin1String(part);
    if (field == Field::Note)
        return QStringLiteral("note") + QLatin1String(part);
    return QStringLiteral("answer%1%2")
        .arg(QLatin1String(part))
        .arg(int(field) - int(Field::Answer1) + 1);
}

bool isAnswer(Field field)
{
    return field >= Field::Answer1 && field <= Field::Answer5;
}

} // namespace

QuestionForm::QuestionForm(const LabelFit &fit, QWidget *parent)
    : QWidget(parent)
    , m_fit(fit)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(EditColumn, 1);
    // A message sits close under its field; the window's default size then
    // shows the last answer with its message, all six fields in error.
    grid->setVerticalSpacing(3);

    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("heading"));
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    grid->addWidget(m_heading, 0, 0, 1, ColumnCount);

    for (int f = 0; f <= int(Field::Answer5); ++f)
        addRow(Field(f));

    // One line for the whole question, under its last field: letters that
    // decide how the file is saved are worth knowing once, not beside each
    // field that has them.
    m_lettersNotice = new QLabel(this);
    m_lettersNotice->setObjectName(QStringLiteral("lettersNotice"));
    m_lettersNotice->setWordWrap(true);
    m_lettersNotice->setTextFormat(Qt::PlainText);
    QPalette palette = m_lettersNotice->palette();
    palette.setColor(QPalette::WindowText, colorOf(Problem::Severity::Notice));
    m_lettersNotice->setPalette(palette);
    grid->addWidget(m_lettersNotice, grid->rowCount(), EditColumn, 1, ColumnCount - EditColumn);
    grid->setRowStretch(grid->rowCount(), 1);
    clear();
    retranslate();
}

void QuestionForm::retranslate()
{
    for (int f = 0; f <= int(Field::Answer5); ++f) {
        const Field field = Field(f);
        const Row &row = m_rows[size_t(f)];
        switch (field) {
        case Field::Question:
            row.caption->setText(tr("&Вопрос:"));
            break;
        case Field::Note:
            row.caption->setText(tr("По&метка:"));
            row.hint->setText(tr("Для себя: источник, тема, класс. Ученики её не видят."));
            row.hint->setToolTip(
                tr("В файле теста пометка — вторая строка вопроса, сразу после его текста."));
            break;
        case Field::Answer1:
            row.caption->setText(tr("Верный ответ (&1):"));
            row.hint->setText(tr("Ученик увидит ответы в случайном порядке, под буквами A–E. "
                                 "Чтобы верным стал другой ответ, отметьте «верный» рядом с ним."));
            row.hint->setToolTip(tr("Отмеченный ответ встанет сюда, а остальные сохранят свой "
                                    "порядок: в файле теста верный ответ всегда первый."));
            break;
        default:
            row.caption->setText(tr("Ответ &%1:").arg(f - int(Field::Answer1) + 1));
            break;
        }
        if (row.fix) {
            // "&&" in a caption shows one "&".
            row.fix->setText(tr("«&&» → «&&&&»"));
            row.fix->setToolTip(tr("Заменить каждый одиночный «&&» на «&&&&», чтобы ученик "
                                   "увидел знак «&&»"));
            row.fix->setAccessibleName(tr("Показать знак «&» в тексте"));
        }
        if (row.right) {
            const int answer = f - int(Field::Answer1) + 1;
            row.right->setText(tr("верный"));
            if (answer == 1) {
                row.right->setToolTip(tr("Этот ответ верный"));
                row.right->setAccessibleName(tr("Ответ 1 верный"));
            } else {
                row.right->setToolTip(tr("Сделать этот ответ верным: он станет первым, "
                                         "остальные сохранят свой порядок"));
                row.right->setAccessibleName(tr("Сделать ответ %1 верным").arg(answer));
            }
        }
    }
    m_lettersNotice->setToolTip(tr("Этих знаков нет в кодировке Windows-1251, обычной для "
                                   "русского текста: файл сохранится в кодировке UTF-8 с меткой "
                                   "порядка байтов (BOM)."));
    showHeading();
    showProblems(m_problems);
}

void QuestionForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

QString QuestionForm::captionOf(Field field)
{
    switch (field) {
    case Field::Question:
        return tr("Вопрос");
    case Field::Note:
        return tr("Пометка");
    case Field::Answer1:
        return tr("Верный ответ");
    default:
        return tr("Ответ %1").arg(int(field) - int(Field::Answer1) + 1);
    }
}

void QuestionForm::addRow(Field field)
{
    auto *grid = static_cast<QGridLayout *>(layout());
    const int row = grid->rowCount();
    Row &fields = m_rows[size_t(field)];

    if (field == Field::Question) {
        auto *edit = new WrappedLineEdit(this);
        connect(edit, &WrappedLineEdit::textEdited, this,
                [this, field](const QString &text) { emit edited(field, text); });
        fields.edit = edit;
    } else {
        auto *edit = new QLineEdit(this);
        connect(edit, &QLineEdit::textEdited, this,
                [this, field](const QString &text) { emit edited(field, text); });
        fields.edit = edit;
    }
    fields.edit->setObjectName(childName(field, "Edit"));
    fields.edit->installEventFilter(this);

    fields.caption = new QLabel(this);
    fields.caption->setBuddy(fields.edit);
    if (field == Field::Answer1) {
        QFont bold = fields.caption->font();
        bold.setBold(true);
        fields.caption->setFont(bold);
    }
    // The question's caption stays by the first of its lines.
    grid->addWidget(fields.caption, row, CaptionColumn, Qt::AlignTop);
    grid->addWidget(fields.edit, row, EditColumn);

    if (field != Field::Note) {
        fields.fill = new FillMeter(this);
        fields.fill->setObjectName(childName(field, "Fill"));
        grid->addWidget(fields.fill, row, FillColumn, Qt::AlignTop);

        fields.fix = new QPushButton(this);
        fields.fix->setObjectName(childName(field, "Fix"));
        fields.fix->hide();
        connect(fields.fix, &QPushButton::clicked, this, [this, field] {
            setTextOf(field, QuestionFormat::withAmpersandsShown(textOf(field)));
            emit replaced(field, textOf(field));
            m_rows[size_t(field)].edit->setFocus();
        });
        // Just under its field, where it shows up without moving the others.
        grid->addWidget(fields.fix, row + 1, EditColumn, Qt::AlignLeft);
    }
    if (isAnswer(field))
        addRightChoice(field, row);

    int next = row + 2;
    // The note and the right answer are explained where they stand.
    if (field == Field::Note || field == Field::Answer1) {
        fields.hint = new QLabel(this);
        fields.hint->setObjectName(childName(field, "Hint"));
        fields.hint->setWordWrap(true);
        fields.hint->setForegroundRole(QPalette::PlaceholderText);
        grid->addWidget(fields.hint, next++, EditColumn, 1, ColumnCount - EditColumn);
    }
    fields.message = new QLabel(this);
    fields.message->setObjectName(childName(field, "Message"));
    fields.message->setWordWrap(true);
    fields.message->setTextFormat(Qt::PlainText);
    grid->addWidget(fields.message, next, EditColumn, 1, ColumnCount - EditColumn);
}

void QuestionForm::addRightChoice(Field field, int row)
{
    const int answer = int(field) - int(Field::Answer1) + 1;
    auto *right = new QRadioButton(this);
    right->setObjectName(childName(field, "Right"));
    // Each button on its own: in a group the arrow keys would click every
    // button they pass, and reorder the answers on the way.
    right->setAutoExclusive(false);
    if (answer == 1) {
        // The right answer is always the first: its button only shows that.
        right->setChecked(true);
        right->setFocusPolicy(Qt::NoFocus);
    }
    connect(right, &QRadioButton::clicked, this, [this, right, answer] {
        // Whatever the click did to it, a button shows where the right answer is.
        right->setChecked(answer == 1);
        if (answer != 1)
            emit rightAnswerChosen(answer);
    });
    m_rows[size_t(field)].right = right;
    static_cast<QGridLayout *>(layout())->addWidget(right, row, RightColumn, Qt::AlignTop);
}

QString QuestionForm::textOf(Field field) const
{
    const QWidget *edit = m_rows[size_t(field)].edit;
    if (const auto *wrapped = qobject_cast<const WrappedLineEdit *>(edit))
        return wrapped->text();
    return static_cast<const QLineEdit *>(edit)->text();
}

void QuestionForm::setTextOf(Field field, const QString &text)
{
    QWidget *edit = m_rows[size_t(field)].edit;
    if (auto *wrapped = qobject_cast<WrappedLineEdit *>(edit)) {
        wrapped->setText(text);
    } else {
        // A long text shows from its start, as it is read.
        auto *line = static_cast<QLineEdit *>(edit);
        line->setText(text);
        line->setCursorPosition(0);
    }
}

void QuestionForm::measure(Field field)
{
    Row &row = m_rows[size_t(field)];
    row.measured = textOf(field);
    if (row.fill)
        row.fill->setFill(m_fit.measure(field, row.measured));
}

void QuestionForm::setQuestion(const DraftQuestion &question, int number, int total)
{
    setEnabled(true);
    m_number = number;
    m_total = total;
    showHeading();
    for (int f = 0; f < int(m_rows.size()); ++f) {
        // setText() moves the cursor even for the same text.
        const QString text = question.textOf(Field(f));
        if (textOf(Field(f)) != text)
            setTextOf(Field(f), text);
        // Typing changes one field; only that one is measured again.
        if (m_rows[size_t(f)].measured != text)
            measure(Field(f));
    }
    showProblems({});
}

void QuestionForm::showHeading()
{
    m_heading->setText(m_number > 0 ? tr("Вопрос %1 из %2").arg(m_number).arg(m_total)
                                    : tr("Вопросов нет: добавьте вопрос."));
}

void QuestionForm::clear()
{
    m_number = 0;
    m_total = 0;
    showHeading();
    for (int f = 0; f < int(m_rows.size()); ++f) {
        setTextOf(Field(f), QString());
        measure(Field(f));
    }
    showProblems({});
    setEnabled(false);
}

void QuestionForm::showProblems(const QList<Problem> &unsorted)
{
    m_problems = unsorted;
    // Letters outside Windows-1251 are said once, under the form.
    QList<Problem> problems;
    QStringList lettersIn;
    QStringList withLetters;
    for (const Problem &problem : unsorted) {
        if (problem.kind != Problem::Kind::NotInWindows1251) {
            problems << problem;
        } else {
            lettersIn << QStringLiteral("«%1»").arg(captionOf(problem.field));
            withLetters << textOf(problem.field);
        }
    }
    // The worst first: an error above a notice.
    std::stable_sort(problems.begin(), problems.end(), [](const Problem &a, const Problem &b) {
        return a.severity < b.severity;
    });
    for (int f = 0; f < int(m_rows.size()); ++f) {
        const Row &row = m_rows[size_t(f)];
        QStringList lines;
        Problem::Severity worst = Problem::Severity::Notice;
        bool hiddenAmpersand = false;
        for (const Problem &problem : problems) {
            if (problem.field != Field(f))
                continue;
            lines << problem.message;
            worst = std::min(worst, problem.severity);
            hiddenAmpersand |= problem.kind == Problem::Kind::Ampersand;
        }
        row.message->setText(lines.join(QLatin1Char('\n')));
        row.message->setVisible(!lines.isEmpty());
        QPalette palette = row.message->palette();
        palette.setColor(QPalette::WindowText, colorOf(worst));
        row.message->setPalette(palette);
        if (row.fix)
            row.fix->setVisible(hiddenAmpersand);
    }

    const QString fields = lettersIn.join(QStringLiteral(", "));
    const QString characters = quotedCharacters(outsideWindows1251(withLetters));
    if (lettersIn.isEmpty())
        m_lettersNotice->clear();
    else if (lettersIn.size() == 1)
        m_lettersNotice->setText(tr("Казахские буквы или другие особые знаки в поле %1: %2. "
                                    "Файл сохранится так, что они не потеряются.")
                                     .arg(fields, characters));
    else
        m_lettersNotice->setText(tr("Казахские буквы или другие особые знаки в полях %1: %2. "
                                    "Файл сохранится так, что они не потеряются.")
                                     .arg(fields, characters));
    m_lettersNotice->setVisible(!lettersIn.isEmpty());
}

void QuestionForm::focusField(Field field)
{
    if (field == Field::Separator)
        field = Field::Question;
    QWidget *edit = m_rows[size_t(field)].edit;
    edit->setFocus(Qt::OtherFocusReason);
    // Nothing selected, which the next key would replace; the text from its start.
    if (auto *wrapped = qobject_cast<WrappedLineEdit *>(edit))
        wrapped->moveCursor(QTextCursor::Start);
    else
        static_cast<QLineEdit *>(edit)->setCursorPosition(0);
}

void QuestionForm::focusAfter(Field field)
{
    if (field < Field::Answer5) {
        focusField(Field(int(field) + 1));
        return;
    }
    // Past the last answer, on to what follows the form, as Tab goes.
    QWidget *last = m_rows[size_t(field)].right;
    for (QWidget *next = last->nextInFocusChain(); next != last; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisible() && next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool QuestionForm::eventFilter(QObject *watched, QEvent *event)
{
    // A field claims Ctrl+Z for its own undo before any shortcut is looked
    // at; refusing the claim lets the window's Undo and Redo have it. While
    // those are disabled the key comes as a press: it does nothing.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo))
            return true;
    }
    // No text holds a line break: Enter moves on to the next field.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            for (int f = 0; f < int(m_rows.size()); ++f) {
                if (m_rows[size_t(f)].edit == watched) {
                    focusAfter(Field(f));
                    return true;
                }
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
