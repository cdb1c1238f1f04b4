// SPDX-License-Identifier: GPL-3.0-or-later
#include "labelfit.h"
#include "testdocument.h"

#include <QBrush>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

/// Question \a n of a test with nothing wrong in it.
DraftQuestion numbered(int n)
{
    DraftQuestion question;
    question.text = QStringLiteral("Вопрос %1?").arg(n);
    question.note = QStringLiteral("пометка %1").arg(n);
    question.answers = {QStringLiteral("Верный %1").arg(n), QStringLiteral("Второй %1").arg(n),
                        QStringLiteral("Третий %1").arg(n), QStringLiteral("Четвёртый %1").arg(n),
                        QStringLiteral("Пятый %1").arg(n)};
    return question;
}

QList<DraftQuestion> numberedTest(int count)
{
    QList<DraftQuestion> questions;
    for (int n = 1; n <= count; ++n)
        questions.append(numbered(n));
    return questions;
}

/// A place a command took the user to.
struct Place
{
    int question;
    std::optional<Field> field;
};

/// What a view knows of the list: each row's text and colour, learnt from
/// the model's signals only. After every change it must read as the model
/// does now; a signal missing or wrong shows as a difference.
class ListMirror
{
public:
    explicit ListMirror(const QAbstractItemModel &model)
        : m_model(model)
    {
        m_rows = freshRows();
        QObject::connect(&model, &QAbstractItemModel::modelReset, &m_context,
                         [this] { m_rows = freshRows(); });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &m_context,
                         [this](const QModelIndex &, int first, int last) {
                             for (int row = first; row <= last; ++row)
                                 m_rows.insert(row, rowAt(row));
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &m_context,
                         [this](const QModelIndex &, int first, int last) {
                             m_rows.remove(first, last - first + 1);
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsMoved, &m_context,
                         [this](const QModelIndex &, int first, int last, const QModelIndex &,
                                int before) {
                             // The rows as they were, put before row "before" as it was.
                             const QStringList moved = m_rows.mid(first, last - first + 1);
                             m_rows.remove(first, moved.size());
                             if (before > first)
                                 before -= int(moved.size());
                             for (int i = 0; i < moved.size(); ++i)
                                 m_rows.insert(before + i, moved[i]);
                         });
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &m_context,
                         [this](const QModelIndex &first, const QModelIndex &last) {
                             for (int row = first.row(); row <= last.row(); ++row)
                                 m_rows[row] = rowAt(row);
                         });
    }

    const QStringList &rows() const { return m_rows; }
    QStringList freshRows() const
    {
        QStringList rows;
        for (int row = 0; row < m_model.rowCount(); ++row)
            rows << rowAt(row);
        return rows;
    }

private:
    QString rowAt(int row) const
    {
        const QModelIndex index = m_model.index(row, 0);
        const QVariant colour = index.data(Qt::ForegroundRole);
        return index.data().toString()
            + (colour.isValid() ? QStringLiteral(" (%1)").arg(
                   qvariant_cast<QBrush>(colour).color().name())
                                : QString());
    }

    const QAbstractItemModel &m_model;
    QObject m_context; // ends the connections with the mirror
    QStringList m_rows;
};

} // namespace

Q_DECLARE_METATYPE(Field)

// The test being edited: the list the window shows, and every change to it
// undone and redone.
class TestTestDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showsEachQuestionInTheList_data();
    void showsEachQuestionInTheList();
    void marksQuestionsBeyondTheLastRead();
    void undoesAndRedoesEachChange_data();
    void undoesAndRedoesEachChange();
    void leavesNothingOutOfRange();
    void cleanStateIsTheSavedTest();
    void openingStartsAfresh();
    void onlyANewEmptyTestIsFresh_data();
    void onlyANewEmptyTestIsFresh();
    void freshUntilTheFirstChange_data();
    void freshUntilTheFirstChange();
    void mergesTypingInOneField_data();
    void mergesTypingInOneField();
    void typingAfterSavingIsANewStep();
    void typingBackIsNoStep();
    void encodingFollowsEachText_data();
    void encodingFollowsEachText();
    void encodingFollowsDeletionAndUndo();
    void encodingWeighsTheWholeTest();

private:
    /// The question texts, "|" between them: the order at a glance.
    QString order() const
    {
        QStringList texts;
        for (const DraftQuestion &question : m_document->questions())
            texts << question.text;
        return texts.join(QLatin1Char('|'));
    }
    QVariant data(int row, int role) const
    {
        return m_document->data(m_document->index(row), role);
    }
    /// The encoding worked out afresh from every text, as a reference.
    TextEncoding encodedAfresh() const { return savingEncoding(m_document->questions()); }

    std::unique_ptr<LabelFit> m_fit;
    std::unique_ptr<TestDocument> m_document;
    std::unique_ptr<ListMirror> m_mirror;
    QList<Place> m_places;
};

void TestTestDocument::initTestCase()
{
    m_fit = std::make_unique<LabelFit>();
}

void TestTestDocument::init()
{
    m_document = std::make_unique<TestDocument>(*m_fit);
    m_document->reset(numberedTest(3), QStringLiteral("Dtest.dat"));
    m_mirror = std::make_unique<ListMirror>(*m_document);
    m_places.clear();
    connect(m_document.get(), &TestDocument::placeChanged, this,
            [this](int question, std::optional<Field> field) {
                m_places.append({question, field});
            });
}

void TestTestDocument::cleanup()
{
    // Whatever a test did, a view following the signals shows the list right.
    if (!QTest::currentTestFailed())
        QCOMPARE(m_mirror->rows(), m_mirror->freshRows());
    m_mirror.reset();
    m_document.reset();
}

void TestTestDocument::showsEachQuestionInTheList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("emptyAnswer");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("error");

    QTest::newRow("a question") << QStringLiteral("Кто основал Казахское ханство?") << false
                                << QStringLiteral("2. Кто основал Казахское ханство?") << false;
    QTest::newRow("blanks run together") << QStringLiteral("  Кто   основал\nханство?  ")
                                         << false << QStringLiteral("2. Кто основал ханство?")
                                         << false;
    QTest::newRow("no text") << QString() << false << QStringLiteral("2. (пустой вопрос)")
                             << true;
    QTest::newRow("blanks only") << QStringLiteral("   ") << false
                                 << QStringLiteral("2. (пустой вопрос)") << true;
    QTest::newRow("an answer missing") << QStringLiteral("Кто?") << true
                                       << QStringLiteral("2. Кто?") << true;
}

void TestTestDocument::showsEachQuestionInTheList()
{
    QFETCH(QString, text);
    QFETCH(bool, emptyAnswer);
    QFETCH(QString, shown);
    QFETCH(bool, error);

    QList<DraftQuestion> questions = numberedTest(3);
    questions[1].text = text;
    if (emptyAnswer)
        questions[1].answers[3].clear();
    m_document->reset(questions);

    QCOMPARE(m_document->rowCount(), 3);
    QCOMPARE(data(1, Qt::DisplayRole).toString(), shown);
    QCOMPARE(m_document->hasError(1), error);
    // Red where there is an error, the list's own colour elsewhere.
    const QVariant colour = data(1, Qt::ForegroundRole);
    QCOMPARE(colour.isValid(), error);
    if (error)
        QCOMPARE(qvariant_cast<QBrush>(colour).color(), QColor(176, 0, 0));
    const QString tip = data(1, Qt::ToolTipRole).toString();
    QCOMPARE(tip.contains(QStringLiteral("ошибки")), error);
    QVERIFY2(tip.contains(text.simplified()), qPrintable(tip));
    // Its neighbours are as they were.
    QCOMPARE(data(0, Qt::DisplayRole).toString(), QStringLiteral("1. Вопрос 1?"));
    QVERIFY(!data(2, Qt::ForegroundRole).isValid());
}

void TestTestDocument::marksQuestionsBeyondTheLastRead()
{
    m_document->reset(numberedTest(MaxQuestions + 1));
    QVERIFY(!m_document->hasError(MaxQuestions - 1));
    QVERIFY(m_document->hasError(MaxQuestions));

    // One question fewer, the last is within the test again, and the list is told.
    QSignalSpy changed(m_document.get(), &QAbstractItemModel::dataChanged);
    m_document->deleteQuestion(0);
    QVERIFY(!m_document->hasError(MaxQuestions - 1));
    QVERIFY(!data(MaxQuestions - 1, Qt::ForegroundRole).isValid());
    QVERIFY(std::any_of(changed.begin(), changed.end(), [](const QList<QVariant> &signal) {
        return signal.at(1).toModelIndex().row() == MaxQuestions - 1;
    }));

    m_document->undoStack()->undo();
    QVERIFY(m_document->hasError(MaxQuestions));
}

void TestTestDocument::undoesAndRedoesEachChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("placeDone");
    QTest::addColumn<int>("placeUndone");

    // The place after an undone add is the question the user added after.
    QTest::newRow("add at the start") << "add" << 0 << 0 << "|Вопрос 1?|Вопрос 2?|Вопрос 3?" << 0
                                      << 0;
    QTest::newRow("add at the end") << "add" << 3 << 0 << "Вопрос 1?|Вопрос 2?|Вопрос 3?|" << 3
                                    << 2;
    // The question after a deleted one takes its place; after the last, the one before.
    QTest::newRow("delete the first") << "delete" << 0 << 0 << "Вопрос 2?|Вопрос 3?" << 0 << 0;
    QTest::newRow("delete the last") << "delete" << 2 << 0 << "Вопрос 1?|Вопрос 2?" << 1 << 2;
    QTest::newRow("move down") << "move" << 0 << 1 << "Вопрос 2?|Вопрос 1?|Вопрос 3?" << 1 << 0;
    QTest::newRow("move up") << "move" << 2 << 1 << "Вопрос 1?|Вопрос 3?|Вопрос 2?" << 1 << 2;
    QTest::newRow("move across the test") << "move" << 0 << 2 << "Вопрос 2?|Вопрос 3?|Вопрос 1?"
                                          << 2 << 0;
    QTest::newRow("move back across it") << "move" << 2 << 0 << "Вопрос 3?|Вопрос 1?|Вопрос 2?"
                                         << 0 << 2;
    QTest::newRow("edit a text") << "edit" << 1 << 0 << "Вопрос 1?|Изменён?|Вопрос 3?" << 1 << 1;
}

void TestTestDocument::undoesAndRedoesEachChange()
{
    QFETCH(QString, change);
    QFETCH(int, at);
    QFETCH(int, to);
    QFETCH(QString, after);
    QFETCH(int, placeDone);
    QFETCH(int, placeUndone);

    const QList<DraftQuestion> before = m_document->questions();
    const QString orderBefore = order();
    if (change == QLatin1String("add"))
        m_document->addQuestion(at);
    else if (change == QLatin1String("delete"))
        m_document->deleteQuestion(at);
    else if (change == QLatin1String("move"))
        m_document->moveQuestion(at, to);
    else
        m_document->editText(at, Field::Question, QStringLiteral("Изменён?"));
    const QList<DraftQuestion> done = m_document->questions();
    // An edit says which text; the other changes concern a question as a whole.
    const std::optional<Field> field = change == QLatin1String("edit")
        ? std::optional<Field>(Field::Question)
        : std::nullopt;

    QCOMPARE(order(), after);
    QCOMPARE(m_mirror->rows(), m_mirror->freshRows());
    QVERIFY(m_document->isModified());
    QCOMPARE(m_document->undoStack()->count(), 1);
    QCOMPARE(m_places.size(), 1);
    QCOMPARE(m_places.last().question, placeDone);
    QVERIFY(m_places.last().field == field);

    m_document->undoStack()->undo();
    QCOMPARE(order(), orderBefore);
    QCOMPARE(m_document->questions(), before); // every text of every question
    QCOMPARE(m_mirror->rows(), m_mirror->freshRows());
    QVERIFY(!m_document->isModified());
    QCOMPARE(m_places.last().question, placeUndone);
    QVERIFY(m_places.last().field == field);

    m_document->undoStack()->redo();
    QCOMPARE(m_document->questions(), done);
    QCOMPARE(m_mirror->rows(), m_mirror->freshRows());
    QVERIFY(m_document->isModified());
    QCOMPARE(m_places.last().question, placeDone);
}

void TestTestDocument::leavesNothingOutOfRange()
{
    // What the window asks with no question chosen, or at an end of the list.
    m_document->deleteQuestion(-1);
    m_document->deleteQuestion(3);
    m_document->addQuestion(4);
    m_document->moveQuestion(0, -1);
    m_document->moveQuestion(2, 3);
    m_document->moveQuestion(-1, 0);
    m_document->editText(-1, Field::Question, QStringLiteral("Никуда"));
    QCOMPARE(m_document->undoStack()->count(), 0);
    QCOMPARE(m_document->questions(), numberedTest(3));

    // The last question deleted, none is left to be on.
    m_document->reset({numbered(1)});
    m_document->deleteQuestion(0);
    QCOMPARE(m_document->rowCount(), 0);
    QCOMPARE(m_places.last().question, -1);
    m_document->undoStack()->undo();
    QCOMPARE(m_document->questions(), QList<DraftQuestion>{numbered(1)});
}

void TestTestDocument::cleanStateIsTheSavedTest()
{
    QSignalSpy clean(m_document->undoStack(), &QUndoStack::cleanChanged);
    QSignalSpy path(m_document.get(), &TestDocument::pathChanged);
    QVERIFY(!m_document->isModified());

    m_document->editText(0, Field::Answer2, QStringLiteral("Исправлен"));
    QVERIFY(m_document->isModified());
    QCOMPARE(clean.size(), 1);
    QCOMPARE(clean.last().at(0).toBool(), false);

    m_document->markSaved(QStringLiteral("другой.dat"));
    QVERIFY(!m_document->isModified());
    QCOMPARE(clean.last().at(0).toBool(), true);
    QCOMPARE(m_document->path(), QStringLiteral("другой.dat"));
    QCOMPARE(path.size(), 1);
    QCOMPARE(m_document->facts().encoding, TextEncoding::Windows1251);

    m_document->moveQuestion(0, 1);
    QVERIFY(m_document->isModified());
    // Undone back to what was saved, the test is as the file again ...
    m_document->undoStack()->undo();
    QVERIFY(!m_document->isModified());
    // ... and further back, it differs from it again.
    m_document->undoStack()->undo();
    QVERIFY(m_document->isModified());
    QCOMPARE(m_document->questions(), numberedTest(3));
    m_document->undoStack()->redo();
    QVERIFY(!m_document->isModified());
    QCOMPARE(m_document->questions()[0].answers[1], QStringLiteral("Исправлен"));
}

void TestTestDocument::openingStartsAfresh()
{
    m_document->deleteQuestion(1);
    m_document->editText(0, Field::Note, QStringLiteral("другая"));
    QSignalSpy reset(m_document.get(), &QAbstractItemModel::modelReset);
    QSignalSpy path(m_document.get(), &TestDocument::pathChanged);

    FileFacts facts;
    facts.encoding = TextEncoding::Utf8;
    facts.lfLineEnds = true;
    m_document->reset(numberedTest(2), QStringLiteral("второй.dat"), facts);
    QCOMPARE(reset.size(), 1);
    QCOMPARE(path.size(), 1);
    QCOMPARE(m_document->path(), QStringLiteral("второй.dat"));
    QVERIFY(m_document->facts().lfLineEnds);
    QCOMPARE(m_document->questions(), numberedTest(2));
    // Nothing to undo: the steps belonged to the test before.
    QVERIFY(!m_document->isModified());
    QCOMPARE(m_document->undoStack()->count(), 0);
    QVERIFY(!m_document->undoStack()->canUndo());
}

void TestTestDocument::onlyANewEmptyTestIsFresh_data()
{
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("fresh");

    QTest::newRow("a new test") << false << QString() << true;
    QTest::newRow("questions taken in, not yet saved") << true << QString() << false;
    QTest::newRow("an empty test opened from its file") << false << QStringLiteral("Dtest.dat")
                                                        << false;
}

void TestTestDocument::onlyANewEmptyTestIsFresh()
{
    QFETCH(bool, written);
    QFETCH(QString, path);
    QFETCH(bool, fresh);

    QList<DraftQuestion> questions = written ? numberedTest(2)
                                             : QList<DraftQuestion>{DraftQuestion(), DraftQuestion()};
    questions[1].answers[3].clear();
    m_document->reset(questions, path);
    QCOMPARE(m_document->isFresh(), fresh);
    // The error is there all the same; a fresh test does not show it yet.
    QVERIFY(m_document->hasError(1));
    QCOMPARE(data(1, Qt::ForegroundRole).isValid(), !fresh);
    QCOMPARE(data(1, Qt::ToolTipRole).toString().contains(QStringLiteral("ошибки")), !fresh);
}

void TestTestDocument::freshUntilTheFirstChange_data()
{
    QTest::addColumn<QString>("change");

    QTest::newRow("typed") << "typed";
    QTest::newRow("replaced") << "replaced";
    QTest::newRow("question added") << "added";
    QTest::newRow("question deleted") << "deleted";
    QTest::newRow("question moved") << "moved";
    QTest::newRow("right answer chosen") << "right";
    QTest::newRow("saved as it is") << "saved";
}

void TestTestDocument::freshUntilTheFirstChange()
{
    QFETCH(QString, change);

    m_document->reset({DraftQuestion(), DraftQuestion()});
    QVERIFY(m_document->isFresh());
    QVERIFY(!data(0, Qt::ForegroundRole).isValid());

    if (change == QLatin1String("typed"))
        m_document->editText(0, Field::Answer2, QStringLiteral("Абылай"));
    else if (change == QLatin1String("replaced"))
        m_document->replaceText(0, Field::Note, QStringLiteral("7 класс"));
    else if (change == QLatin1String("added"))
        m_document->addQuestion(2);
    else if (change == QLatin1String("deleted"))
        m_document->deleteQuestion(1);
    else if (change == QLatin1String("moved"))
        m_document->moveQuestion(0, 1);
    else if (change == QLatin1String("right"))
        m_document->chooseRightAnswer(0, 3);
    else
        m_document->markSaved(QStringLiteral("Dtest.dat"));
    QVERIFY(!m_document->isFresh());
    // The empty question shows its error now; the list was told (cleanup()).
    QCOMPARE(qvariant_cast<QBrush>(data(0, Qt::ForegroundRole)).color(), QColor(176, 0, 0));

    // Undone, the change leaves the test as it was, but no longer fresh.
    while (m_document->undoStack()->canUndo())
        m_document->undoStack()->undo();
    QVERIFY(!m_document->isFresh());
    QVERIFY(data(0, Qt::ForegroundRole).isValid());
}

void TestTestDocument::mergesTypingInOneField_data()
{
    QTest::addColumn<bool>("firstTyped");
    QTest::addColumn<int>("secondQuestion");
    QTest::addColumn<Field>("secondField");
    QTest::addColumn<bool>("secondTyped");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("afterOneUndo");

    QTest::newRow("typing on in the same field")
        << true << 0 << Field::Answer2 << true << 1 << QStringLiteral("Второй 1");
    QTest::newRow("typing in another field")
        << true << 0 << Field::Answer3 << true << 2 << QStringLiteral("Қа");
    QTest::newRow("the same field of another question")
        << true << 1 << Field::Answer2 << true << 2 << QStringLiteral("Қа");
    QTest::newRow("a button after typing")
        << true << 0 << Field::Answer2 << false << 2 << QStringLiteral("Қа");
    // Each press of a button is a step.
    QTest::newRow("typing after a button")
        << false << 0 << Field::Answer2 << true << 3 << QStringLiteral("Қа");
}

void TestTestDocument::mergesTypingInOneField()
{
    QFETCH(bool, firstTyped);
    QFETCH(int, secondQuestion);
    QFETCH(Field, secondField);
    QFETCH(bool, secondTyped);
    QFETCH(int, steps);
    QFETCH(QString, afterOneUndo);

    const auto edit = [this](bool typed, int question, Field field, const QString &text) {
        if (typed)
            m_document->editText(question, field, text);
        else
            m_document->replaceText(question, field, text);
    };
    // Keystroke by keystroke, as the form reports them.
    edit(firstTyped, 0, Field::Answer2, QStringLiteral("Қ"));
    edit(firstTyped, 0, Field::Answer2, QStringLiteral("Қа"));
    edit(secondTyped, secondQuestion, secondField, QStringLiteral("Қас"));
    QCOMPARE(m_document->undoStack()->count(), steps);

    // One undo takes back the last step, all of it.
    m_document->undoStack()->undo();
    QCOMPARE(m_document->questions()[0].answers[1], afterOneUndo);
    QCOMPARE(m_document->questions()[secondQuestion].textOf(secondField),
             secondField == Field::Answer2 && secondQuestion == 0
                 ? afterOneUndo
                 : numbered(secondQuestion + 1).textOf(secondField));
    while (m_document->undoStack()->canUndo())
        m_document->undoStack()->undo();
    QCOMPARE(m_document->questions(), numberedTest(3));
    QVERIFY(!m_document->isModified());
}

void TestTestDocument::typingAfterSavingIsANewStep()
{
    m_document->editText(0, Field::Question, QStringLiteral("Кто"));
    m_document->markSaved(m_document->path());
    m_document->editText(0, Field::Question, QStringLiteral("Кто?"));
    QCOMPARE(m_document->undoStack()->count(), 2);
    m_document->undoStack()->undo();
    QCOMPARE(m_document->questions()[0].text, QStringLiteral("Кто"));
    QVERIFY(!m_document->isModified());
}

void TestTestDocument::typingBackIsNoStep()
{
    m_document->editText(2, Field::Answer5, QStringLiteral("Пятый"));
    m_document->editText(2, Field::Answer5, QStringLiteral("Пятый 3"));
    QCOMPARE(m_document->undoStack()->count(), 0);
    QVERIFY(!m_document->undoStack()->canUndo());
    QVERIFY(!m_document->isModified());
}

void TestTestDocument::encodingFollowsEachText_data()
{
    QTest::addColumn<Field>("field");

    QTest::newRow("question") << Field::Question;
    QTest::newRow("note") << Field::Note;
    QTest::newRow("answer 1") << Field::Answer1;
    QTest::newRow("answer 5") << Field::Answer5;
}

void TestTestDocument::encodingFollowsEachText()
{
    QFETCH(Field, field);

    QSignalSpy changed(m_document.get(), &TestDocument::encodingChanged);
    QCOMPARE(m_document->encoding(), TextEncoding::Windows1251);

    // «Қ» is not in Windows-1251: the whole file goes UTF-8.
    m_document->editText(1, field, QStringLiteral("Қ"));
    QCOMPARE(m_document->encoding(), TextEncoding::Utf8);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.last().at(0).value<TextEncoding>(), TextEncoding::Utf8);
    m_document->editText(1, field, QStringLiteral("Қасым"));
    QCOMPARE(changed.size(), 1); // no news
    // Typed over with the Russian «К», it fits Windows-1251 again.
    m_document->editText(1, field, QStringLiteral("Касым"));
    QCOMPARE(m_document->encoding(), TextEncoding::Windows1251);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(m_document->encoding(), encodedAfresh());

    m_document->replaceText(1, field, QStringLiteral("Қасым хан"));
    QCOMPARE(m_document->encoding(), TextEncoding::Utf8);
    m_document->undoStack()->undo();
    QCOMPARE(m_document->encoding(), TextEncoding::Windows1251);
    m_document->undoStack()->redo();
    QCOMPARE(m_document->encoding(), TextEncoding::Utf8);
    QCOMPARE(m_document->encoding(), encodedAfresh());
}

void TestTestDocument::encodingFollowsDeletionAndUndo()
{
    m_document->editText(1, Field::Answer3, QStringLiteral("Қазыбек би"));
    m_document->addQuestion(0);
    QCOMPARE(m_document->encoding(), TextEncoding::Utf8);
    m_document->moveQuestion(2, 0);
    QCOMPARE(m_document->encoding(), TextEncoding::Utf8);
    m_document->deleteQuestion(0);
    QCOMPARE(m_document->encoding(), TextEncoding::Windows1251);
    QCOMPARE(m_document->encoding(), encodedAfresh());
    m_document->undoStack()->undo();
    QCOMPARE(m_document->encoding(), TextEncoding::Utf8);
    QCOMPARE(m_document->encoding(), encodedAfresh());
    m_document->undoStack()->setIndex(0);
    QCOMPARE(m_document->encoding(), TextEncoding::Windows1251);
}

void TestTestDocument::encodingWeighsTheWholeTest()
{
    // In Windows-1251, «Рђ» is the bytes D0 90, which read as UTF-8 («А»). A
    // file of nothing else would be taken for UTF-8, so it is written so;
    // one ordinary Russian word elsewhere settles it as Windows-1251.
    DraftQuestion latin;
    latin.text = QStringLiteral("Year?");
    latin.answers = {QStringLiteral("1465"), QStringLiteral("1456"), QStringLiteral("1511"),
                     QStringLiteral("1731"), QStringLiteral("1822")};
    m_document->reset({latin, latin});
    QCOMPARE(m_document->encoding(), TextEncoding::Windows1251);

    m_document->editText(0, Field::Note, QStringLiteral("Рђ"));
    QCOMPARE(m_document->encoding(), TextEncoding::Utf8);
    QCOMPARE(m_document->encoding(), encodedAfresh());
    m_document->editText(1, Field::Note, QStringLiteral("год"));
    QCOMPARE(m_document->encoding(), TextEncoding::Windows1251);
    QCOMPARE(m_document->encoding(), encodedAfresh());
    m_document->undoStack()->undo();
    QCOMPARE(m_document->encoding(), TextEncoding::Utf8);
}

QTEST_MAIN(TestTestDocument)
#include "tst_testdocument.moc"
