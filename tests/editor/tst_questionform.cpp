// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorwindow.h"
#include "labelfit.h"
#include "questionchecks.h"
#include "questionform.h"
#include "testdocument.h"
#include "wrappedlineedit.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// Sets the fields of \a question, in block order, to \a texts.
void setFields(DraftQuestion &question, const QStringList &texts)
{
    for (int f = 0; f < texts.size() && f <= int(Field::Answer5); ++f)
        question.setText(Field(f), texts[f]);
}

// Types \a text into \a edit as the user would: Russian text goes in whole,
// as QTest::keyClicks cannot type it.
void type(QWidget *edit, const QString &text)
{
    edit->setFocus();
    if (auto *wrapped = qobject_cast<WrappedLineEdit *>(edit)) {
        wrapped->selectAll();
        wrapped->insertPlainText(text);
        return;
    }
    auto *line = qobject_cast<QLineEdit *>(edit);
    QVERIFY(line);
    line->selectAll();
    line->insert(text);
}

} // namespace

// The question form: what it says under its fields, and that the window's
// default size shows the whole form, the last answer's message included.
class TestQuestionForm : public QObject
{
    Q_OBJECT

private slots:
    void namesKazakhLettersOnce_data();
    void namesKazakhLettersOnce();
    void showsTheLastAnswerAtTheDefaultSize_data();
    void showsTheLastAnswerAtTheDefaultSize();
};

void TestQuestionForm::namesKazakhLettersOnce_data()
{
    // Question, note, answers 1 to 5, in block order.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("notice");

    const QStringList russian{QStringLiteral("Кто основал Казахское ханство?"),
                              QStringLiteral("7 класс"), QStringLiteral("Керей и Жанибек"),
                              QStringLiteral("Абылай"), QStringLiteral("Тауке"),
                              QStringLiteral("Есим"), QStringLiteral("Касым")};
    QTest::newRow("Russian letters only") << russian << QString();

    QStringList note = russian;
    note[1] = QStringLiteral("Әйтеке би (1644–1700)");
    QTest::newRow("in one field")
        << note
        << QStringLiteral("Казахские буквы или другие особые знаки в поле «Пометка»: «Ә». Файл "
                          "сохранится так, что они не потеряются.");

    QStringList answers = russian;
    answers[2] = QStringLiteral("Әйтеке би");
    answers[3] = QStringLiteral("Қазыбек би");
    answers[4] = QStringLiteral("Төле би");
    answers[5] = QStringLiteral("Әлихан Бөкейхан");
    QTest::newRow("in several fields, each letter named once")
        << answers
        << QStringLiteral("Казахские буквы или другие особые знаки в полях «Верный ответ», "
                          "«Ответ 2», «Ответ 3», «Ответ 4»: «Ә», «Қ», «ө». Файл сохранится так, "
                          "что они не потеряются.");

    QStringList other = russian;
    other[0] = QStringLiteral("Кто такой Władysław?");
    other[6] = QStringLiteral("Қасым");
    QTest::newRow("a letter that is not Kazakh")
        << other
        << QStringLiteral("Казахские буквы или другие особые знаки в полях «Вопрос», «Ответ 5»: "
                          "«ł», «Қ». Файл сохранится так, что они не потеряются.");
}

void TestQuestionForm::namesKazakhLettersOnce()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, notice);

    const LabelFit fit;
    QuestionForm form(fit);
    DraftQuestion question;
    setFields(question, texts);
    form.setQuestion(question, 1, 1);
    form.showProblems(checkQuestion({question}, 0, fit));

    auto *line = form.findChild<QLabel *>(QStringLiteral("lettersNotice"));
    QVERIFY(line);
    QCOMPARE(line->isHidden(), notice.isEmpty());
    QCOMPARE(line->text(), notice);
    // Beside the fields themselves nothing is said of them.
    for (QLabel *message : form.findChildren<QLabel *>(
             QRegularExpression(QStringLiteral("^(question|note|answer)Message\\d?$")))) {
        QVERIFY2(message->isHidden(), qPrintable(message->objectName() + u' ' + message->text()));
    }
}

void TestQuestionForm::showsTheLastAnswerAtTheDefaultSize_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");

    // Every other field is empty, and says so under it.
    QTest::newRow("a question only, five answers empty")
        << "questionEdit" << QStringLiteral("Кто основал Казахское ханство?");
    QTest::newRow("a note only, six fields empty, Kazakh letters")
        << "noteEdit" << QStringLiteral("Төле би, Қазыбек би, Әйтеке би");
}

void TestQuestionForm::showsTheLastAnswerAtTheDefaultSize()
{
    QFETCH(QString, field);
    QFETCH(QString, text);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Nothing installed there: the window starts with a new test.
    EditorWindow window(dir.filePath(QStringLiteral("Dtest.dat")));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    type(window.findChild<QWidget *>(field), text);

    auto *answer = window.findChild<QLineEdit *>(QStringLiteral("answerEdit5"));
    auto *message = window.findChild<QLabel *>(QStringLiteral("answerMessage5"));
    auto *area = window.findChild<QScrollArea *>();
    QVERIFY(answer && message && area);
    QVERIFY(!message->isHidden());
    QTRY_VERIFY(message->height() > 0);
    const QRect view = area->viewport()->rect();
    for (QWidget *shown : {static_cast<QWidget *>(answer), static_cast<QWidget *>(message)}) {
        const QRect place(shown->mapTo(area->viewport(), QPoint(0, 0)), shown->size());
        QVERIFY2(view.contains(place),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4×%5 in a view of %6×%7")
                                .arg(shown->objectName())
                                .arg(place.x())
                                .arg(place.y())
                                .arg(place.width())
                                .arg(place.height())
                                .arg(view.width())
                                .arg(view.height())));
    }
    // Nothing asked on the way out.
    window.document()->undoStack()->setClean();
}

QTEST_MAIN(TestQuestionForm)
#include "tst_questionform.moc"
