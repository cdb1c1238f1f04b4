// SPDX-License-Identifier: GPL-3.0-or-later
#include "checkedquestions.h"
#include "labelfit.h"
#include "markingtranslator.h"
#include "questionfiles.h"
#include "testdocument.h"
#include "testfile.h"

#include <QBrush>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>
#include <utility>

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

/// \a place as a row of a test reads it: "question 2, field 3"; "question 2"
/// for a whole question; "no question" where none is left.
QString describe(const Place &place)
{
    if (place.question < 0)
        return QStringLiteral("no question");
    const QString question = QStringLiteral("question %1").arg(place.question);
    return place.field ? question + QStringLiteral(", field %1").arg(int(*place.field)) : question;
}

/// The lines of a file whose count asks for \a counted of the \a blocks
/// numbered() questions it holds.
QStringList fileOf(int counted, int blocks)
{
    QStringList lines{QString::number(counted)};
    for (int n = 1; n <= blocks; ++n)
        lines << numbered(n).texts() << QString();
    return lines;
}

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
Q_DECLARE_METATYPE(Place)

// The test being edited: the list the window shows, its questions checked,
// and every change to it undone and redone.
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
    void namesEveryStepAgain();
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
        return m_checked->data(m_checked->index(row, 0), role);
    }
    /// The encoding worked out afresh from every text, as a reference.
    TextEncoding encodedAfresh() const { return savingEncoding(m_document->questions()); }
    /// The place the document told since the last call, as describe() says
    /// it; where it did not tell one place, after every other signal of the
    /// change, what it told instead.
    QString takePlace();

    std::unique_ptr<LabelFit> m_fit;
    std::unique_ptr<TestDocument> m_document;
    // The list as the window shows it: the document's rows, red with errors.
    std::unique_ptr<CheckedQuestions> m_checked;
    std::unique_ptr<ListMirror> m_mirror;
    QList<Place> m_places;
    // The document's signals in the order they came, a place as describe()
    // gives it, the others by name.
    QStringList m_events;
};

void TestTestDocument::initTestCase()
{
    m_fit = std::make_unique<LabelFit>();
}

void TestTestDocument::init()
{
    m_document = std::make_unique<TestDocument>();
    m_document->reset(numberedTest(3), QStringLiteral("Dtest.dat"));
    m_checked = std::make_unique<CheckedQuestions>(*m_document, *m_fit);
    m_mirror = std::make_unique<ListMirror>(*m_checked);
    m_places.clear();
    m_events.clear();
    connect(m_document.get(), &TestDocument::placeChanged, this,
            [this](int question, std::optional<Field> field) {
                m_places.append({question, field});
                m_events << describe(m_places.last());
            });
    const auto log = [this](const QString &name) { return [this, name] { m_events << name; }; };
    TestDocument *document = m_document.get();
    connect(document, &QAbstractItemModel::modelReset, this, log(QStringLiteral("reset")));
    connect(document, &QAbstractItemModel::rowsInserted, this, log(QStringLiteral("inserted")));
    connect(document, &QAbstractItemModel::rowsRemoved, this, log(QStringLiteral("removed")));
    connect(document, &QAbstractItemModel::rowsMoved, this, log(QStringLiteral("moved")));
    connect(document, &QAbstractItemModel::dataChanged, this, log(QStringLiteral("data")));
    connect(document, &TestDocument::encodingChanged, this, log(QStringLiteral("encoding")));
    connect(document, &TestDocument::leftoversChanged, this, log(QStringLiteral("leftovers")));
}

QString TestTestDocument::takePlace()
{
    const QStringList events = std::exchange(m_events, QStringList());
    const QStringList places = events.filter(QStringLiteral("question"));
    if (places.size() != 1 || events.last() != places.first())
        return QStringLiteral("told: ") + events.join(QStringLiteral(", "));
    return places.first();
}

void TestTestDocument::cleanup()
{
    // Whatever a test did, a view following the signals shows the list right.
    if (!QTest::currentTestFailed())
        QCOMPARE(m_mirror->rows(), m_mirror->freshRows());
    m_mirror.reset();
    m_checked.reset();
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
    QCOMPARE(m_checked->hasError(1), error);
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
    QVERIFY(!m_checked->hasError(MaxQuestions - 1));
    QVERIFY(m_checked->hasError(MaxQuestions));

    // One question fewer, the last is within the test again, and the list is told.
    QSignalSpy changed(m_document.get(), &QAbstractItemModel::dataChanged);
    m_document->deleteQuestion(0);
    QVERIFY(!m_checked->hasError(MaxQuestions - 1));
    QVERIFY(!data(MaxQuestions - 1, Qt::ForegroundRole).isValid());
    QVERIFY(std::any_of(changed.begin(), changed.end(), [](const QList<QVariant> &signal) {
        return signal.at(1).toModelIndex().row() == MaxQuestions - 1;
    }));

    m_document->undoStack()->undo();
    QVERIFY(m_checked->hasError(MaxQuestions));
}

void TestTestDocument::undoesAndRedoesEachChange_data()
{
    QTest::addColumn<QString>("change");
    // The lines of the file the test is opened from; none for the three
    // numbered() questions.
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<int>("at");
    // Where a question is moved to; the answer chosen as the right one.
    QTest::addColumn<int>("to");
    QTest::addColumn<Field>("field");
    QTest::addColumn<QList<DraftQuestion>>("after");
    QTest::addColumn<Place>("placeDone");
    QTest::addColumn<Place>("placeUndone");

    const DraftQuestion q1 = numbered(1);
    const DraftQuestion q2 = numbered(2);
    const DraftQuestion q3 = numbered(3);
    const DraftQuestion empty;
    const auto changed = [](DraftQuestion question, Field field, const QString &text) {
        question.setText(field, text);
        return question;
    };
    const auto answers = [](DraftQuestion question, std::array<int, AnswerCount> order) {
        const DraftQuestion before = question;
        for (int i = 0; i < AnswerCount; ++i)
            question.answers[size_t(i)] = before.answers[size_t(order[size_t(i)] - 1)];
        return question;
    };
    const QList<DraftQuestion> openedAfter{q1, q2};

    // The place after an undone add is the question the user added after.
    QTest::newRow("add at the start") << "add" << QStringList() << 0 << 0 << Field::Question
                                      << QList<DraftQuestion>{empty, q1, q2, q3} << Place{0, {}}
                                      << Place{0, {}};
    QTest::newRow("add in the middle") << "add" << QStringList() << 1 << 0 << Field::Question
                                       << QList<DraftQuestion>{q1, empty, q2, q3}
                                       << Place{1, {}} << Place{0, {}};
    QTest::newRow("add at the end") << "add" << QStringList() << 3 << 0 << Field::Question
                                    << QList<DraftQuestion>{q1, q2, q3, empty} << Place{3, {}}
                                    << Place{2, {}};
    // The question after a deleted one takes its place; after the last, the one before.
    QTest::newRow("delete the first") << "delete" << QStringList() << 0 << 0 << Field::Question
                                      << QList<DraftQuestion>{q2, q3} << Place{0, {}}
                                      << Place{0, {}};
    QTest::newRow("delete in the middle") << "delete" << QStringList() << 1 << 0
                                          << Field::Question << QList<DraftQuestion>{q1, q3}
                                          << Place{1, {}} << Place{1, {}};
    QTest::newRow("delete the last") << "delete" << QStringList() << 2 << 0 << Field::Question
                                     << QList<DraftQuestion>{q1, q2} << Place{1, {}}
                                     << Place{2, {}};
    QTest::newRow("move down") << "move" << QStringList() << 0 << 1 << Field::Question
                               << QList<DraftQuestion>{q2, q1, q3} << Place{1, {}}
                               << Place{0, {}};
    QTest::newRow("move up") << "move" << QStringList() << 2 << 1 << Field::Question
                             << QList<DraftQuestion>{q1, q3, q2} << Place{1, {}} << Place{2, {}};
    QTest::newRow("move across the test") << "move" << QStringList() << 0 << 2 << Field::Question
                                          << QList<DraftQuestion>{q2, q3, q1} << Place{2, {}}
                                          << Place{0, {}};
    QTest::newRow("move back across it") << "move" << QStringList() << 2 << 0 << Field::Question
                                         << QList<DraftQuestion>{q3, q1, q2} << Place{0, {}}
                                         << Place{2, {}};
    QTest::newRow("type a question's text")
        << "type" << QStringList() << 1 << 0 << Field::Question
        << QList<DraftQuestion>{q1, changed(q2, Field::Question, QStringLiteral("Изменён?")), q3}
        << Place{1, Field::Question} << Place{1, Field::Question};
    QTest::newRow("type an answer")
        << "type" << QStringList() << 2 << 0 << Field::Answer4
        << QList<DraftQuestion>{q1, q2, changed(q3, Field::Answer4, QStringLiteral("Изменён?"))}
        << Place{2, Field::Answer4} << Place{2, Field::Answer4};
    QTest::newRow("put a note in by a button")
        << "replace" << QStringList() << 0 << 0 << Field::Note
        << QList<DraftQuestion>{changed(q1, Field::Note, QStringLiteral("Изменён?")), q2, q3}
        << Place{0, Field::Note} << Place{0, Field::Note};
    // The right answer goes first, the ones before it down by one; undone
    // too, the user is shown the right answer again.
    QTest::newRow("choose the third answer as the right one")
        << "right" << QStringList() << 1 << 3 << Field::Question
        << QList<DraftQuestion>{q1, answers(q2, {3, 1, 2, 4, 5}), q3}
        << Place{1, Field::Answer1} << Place{1, Field::Answer1};
    QTest::newRow("choose the last answer as the right one")
        << "right" << QStringList() << 2 << 5 << Field::Question
        << QList<DraftQuestion>{q1, q2, answers(q3, {5, 1, 2, 3, 4})}
        << Place{2, Field::Answer1} << Place{2, Field::Answer1};
    // The whole test replaced: the file's count asks for one question of
    // two, and realigning reads both.
    QTest::newRow("realign") << "realign" << fileOf(1, 2) << 0 << 0 << Field::Question
                             << QList<DraftQuestion>{q1, q2} << Place{0, {}} << Place{0, {}};
}

void TestTestDocument::undoesAndRedoesEachChange()
{
    QFETCH(QString, change);
    QFETCH(QStringList, file);
    QFETCH(int, at);
    QFETCH(int, to);
    QFETCH(Field, field);
    QFETCH(QList<DraftQuestion>, after);
    QFETCH(Place, placeDone);
    QFETCH(Place, placeUndone);

    QTemporaryDir dir;
    if (!file.isEmpty()) {
        const QString path = writeFixture(dir, fileOfLines(file));
        const auto opened = openTest(path);
        QVERIFY(std::holds_alternative<OpenedTest>(opened));
        const OpenedTest &test = std::get<OpenedTest>(opened);
        m_document->reset(test.questions, path, test.facts, test.leftovers);
        takePlace();
    }
    // The whole document as the change finds it: its questions, what no
    // question holds, and the encoding they take.
    const QList<DraftQuestion> before = m_document->questions();
    const FileLeftovers leftoversBefore = m_document->leftovers();
    const bool realignableBefore = m_document->realignment().has_value();
    const TextEncoding encodingBefore = m_document->encoding();

    if (change == QLatin1String("add"))
        m_document->addQuestion(at);
    else if (change == QLatin1String("delete"))
        m_document->deleteQuestion(at);
    else if (change == QLatin1String("move"))
        m_document->moveQuestion(at, to);
    else if (change == QLatin1String("type"))
        m_document->editText(at, field, QStringLiteral("Изменён?"));
    else if (change == QLatin1String("replace"))
        m_document->replaceText(at, field, QStringLiteral("Изменён?"));
    else if (change == QLatin1String("right"))
        m_document->chooseRightAnswer(at, to);
    else
        m_document->realign();
    const FileLeftovers leftoversDone = m_document->leftovers();
    const bool realignableDone = m_document->realignment().has_value();

    QCOMPARE(m_document->questions(), after);
    QCOMPARE(m_mirror->rows(), m_mirror->freshRows());
    QVERIFY(m_document->isModified());
    QCOMPARE(m_document->undoStack()->count(), 1);
    QCOMPARE(takePlace(), describe(placeDone));

    // Undone, the document is as the change found it, every text of it.
    m_document->undoStack()->undo();
    QCOMPARE(m_document->questions(), before);
    QCOMPARE(m_document->leftovers(), leftoversBefore);
    QCOMPARE(m_document->realignment().has_value(), realignableBefore);
    QCOMPARE(m_document->encoding(), encodingBefore);
    QCOMPARE(m_mirror->rows(), m_mirror->freshRows());
    QVERIFY(!m_document->isModified());
    QCOMPARE(takePlace(), describe(placeUndone));

    m_document->undoStack()->redo();
    QCOMPARE(m_document->questions(), after);
    QCOMPARE(m_document->leftovers(), leftoversDone);
    QCOMPARE(m_document->realignment().has_value(), realignableDone);
    QCOMPARE(m_mirror->rows(), m_mirror->freshRows());
    QVERIFY(m_document->isModified());
    QCOMPARE(takePlace(), describe(placeDone));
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
    QCOMPARE(m_document->file().facts.encoding, TextEncoding::Windows1251);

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
    QVERIFY(m_document->file().facts.lfLineEnds);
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
    QVERIFY(m_checked->hasError(1));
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

void TestTestDocument::namesEveryStepAgain()
{
    // Steps of every kind the stack keeps, and steps it has let go: typing
    // merged into the step before it, typing back to where it began, a step
    // undone and then dropped by the next one.
    m_document->editText(0, Field::Question, QStringLiteral("К"));
    m_document->editText(0, Field::Question, QStringLiteral("Кто?"));
    m_document->editText(1, Field::Note, QStringLiteral("пометка"));
    m_document->editText(1, Field::Note, QStringLiteral("пометка 2"));
    m_document->addQuestion(3);
    m_document->moveQuestion(0, 1);
    m_document->undoStack()->undo();
    m_document->deleteQuestion(2);
    m_document->chooseRightAnswer(0, 2);
    m_document->realign(); // none to make: no step
    m_document->undoStack()->undo();
    QUndoStack *stack = m_document->undoStack();
    QCOMPARE(stack->count(), 4);
    QVERIFY(!MarkingTranslator::isMarked(stack->undoText()));

    const MarkingTranslator marking;
    m_document->nameStepsAgain();
    for (int i = 0; i < stack->count(); ++i)
        QVERIFY2(MarkingTranslator::isMarked(stack->text(i)), qPrintable(stack->text(i)));
    QCOMPARE(stack->undoText(), QStringLiteral("[*] удаление вопроса 3"));
    QCOMPARE(stack->redoText(), QStringLiteral("[*] выбор верного ответа в вопросе 1"));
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
