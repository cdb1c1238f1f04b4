// SPDX-License-Identifier: GPL-3.0-or-later
#include "checkedquestions.h"
#include "labelfit.h"
#include "markingtranslator.h"
#include "testdocument.h"

#include <QtTest>

#include <memory>

namespace {

/// A question whose one fault is its answer \a empty (2 to 5), left empty.
DraftQuestion missingAnswer(int empty)
{
    DraftQuestion question;
    question.text = QStringLiteral("Кто основал Казахское ханство? (%1)").arg(empty);
    question.answers = {QStringLiteral("Керей и Жанибек"), QStringLiteral("Абылай"),
                        QStringLiteral("Тауке"), QStringLiteral("Касым"),
                        QStringLiteral("Есим")};
    question.answers[size_t(empty - 1)].clear();
    return question;
}

/// Three questions, the first lacking answer 2, the second answer 3, the
/// third answer 4: each row's problems tell which question they are of.
QList<DraftQuestion> threeFaultyQuestions()
{
    return {missingAnswer(2), missingAnswer(3), missingAnswer(4)};
}

} // namespace

// The checks of each question of a document, kept as it changes: a question
// is checked again when its texts change, and only then.
class TestCheckedQuestions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void checksAQuestionWhenItChanges_data();
    void checksAQuestionWhenItChanges();
    void tellsOfAChangeOnceItsChecksFollow_data();
    void tellsOfAChangeOnceItsChecksFollow();
    void knowsNoProblemOutOfRange();

private:
    /// The problems of row \a row, each as its field and a «*» where it was
    /// checked in the marked language: "answer 3*".
    QString describeRow(int row) const;
    QStringList describeRows() const;
    /// describeRow() and « (red)» where the list shows the row red.
    QString describeShown(int row) const;
    /// Makes \a change, as the table of checksAQuestionWhenItChanges() names it.
    void make(const QString &change);

    std::unique_ptr<LabelFit> m_fit;
    std::unique_ptr<TestDocument> m_document;
    std::unique_ptr<CheckedQuestions> m_checked;
};

void TestCheckedQuestions::initTestCase()
{
    m_fit = std::make_unique<LabelFit>();
}

void TestCheckedQuestions::init()
{
    m_document = std::make_unique<TestDocument>();
    m_document->reset(threeFaultyQuestions(), QStringLiteral("Dtest.dat"));
    m_checked = std::make_unique<CheckedQuestions>(*m_document, *m_fit);
}

void TestCheckedQuestions::cleanup()
{
    m_checked.reset();
    m_document.reset();
}

QString TestCheckedQuestions::describeRow(int row) const
{
    QStringList said;
    for (const Problem &problem : m_checked->problemsOf(row)) {
        const int answer = int(problem.field) - int(Field::Answer1) + 1;
        const QString field = problem.field == Field::Question
            ? QStringLiteral("question")
            : QStringLiteral("answer %1").arg(answer);
        said << field + (MarkingTranslator::isMarked(problem.message) ? QStringLiteral("*")
                                                                      : QString());
    }
    return said.join(QStringLiteral(", "));
}

QStringList TestCheckedQuestions::describeRows() const
{
    QStringList rows;
    for (int row = 0; row < m_checked->rowCount(); ++row)
        rows << describeRow(row);
    return rows;
}

QString TestCheckedQuestions::describeShown(int row) const
{
    const bool red = m_checked->index(row, 0).data(Qt::ForegroundRole).isValid();
    return describeRow(row) + (red ? QStringLiteral(" (red)") : QString());
}

void TestCheckedQuestions::make(const QString &change)
{
    if (change == QLatin1String("typed"))
        m_document->editText(1, Field::Question, QStringLiteral("Кто основал ханство?"));
    else if (change == QLatin1String("answer filled"))
        m_document->editText(1, Field::Answer3, QStringLiteral("Тауке"));
    else if (change == QLatin1String("right answer"))
        m_document->chooseRightAnswer(0, 3);
    else if (change == QLatin1String("deleted"))
        m_document->deleteQuestion(1);
    else if (change == QLatin1String("moved"))
        m_document->moveQuestion(0, 2);
    else if (change == QLatin1String("opened"))
        m_document->reset(threeFaultyQuestions(), QStringLiteral("Dtest.dat"));
    else if (change == QLatin1String("checked again"))
        m_checked->checkAgain();
    else
        QFAIL(qPrintable(QStringLiteral("no change ") + change));
}

void TestCheckedQuestions::checksAQuestionWhenItChanges_data()
{
    QTest::addColumn<QString>("change");
    // Made before the language changes, and undone after it.
    QTest::addColumn<bool>("undone");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("a question's text typed")
        << "typed" << false << QStringList{"answer 2", "answer 3*", "answer 4"};
    QTest::newRow("its empty answer filled")
        << "answer filled" << false << QStringList{"answer 2", "", "answer 4"};
    // «a1 "" a3 a4 a5» with answer 3 chosen gives «a3 a1 "" a4 a5».
    QTest::newRow("a right answer chosen")
        << "right answer" << false << QStringList{"answer 3*", "answer 3", "answer 4"};
    // The problems of the others follow their questions, unchecked.
    QTest::newRow("a question deleted")
        << "deleted" << false << QStringList{"answer 2", "answer 4"};
    QTest::newRow("a question moved")
        << "moved" << false << QStringList{"answer 3", "answer 4", "answer 2"};
    QTest::newRow("typing undone")
        << "typed" << true << QStringList{"answer 2", "answer 3*", "answer 4"};
    // Back in the test, the question is checked as it comes in.
    QTest::newRow("a deletion undone")
        << "deleted" << true << QStringList{"answer 2", "answer 3*", "answer 4"};
    QTest::newRow("a move undone")
        << "moved" << true << QStringList{"answer 2", "answer 3", "answer 4"};
    QTest::newRow("a test opened")
        << "opened" << false << QStringList{"answer 2*", "answer 3*", "answer 4*"};
    QTest::newRow("checked again")
        << "checked again" << false << QStringList{"answer 2*", "answer 3*", "answer 4*"};
}

void TestCheckedQuestions::checksAQuestionWhenItChanges()
{
    QFETCH(QString, change);
    QFETCH(bool, undone);
    QFETCH(QStringList, rows);

    QCOMPARE(describeRows(), (QStringList{"answer 2", "answer 3", "answer 4"}));
    if (undone)
        make(change);
    const MarkingTranslator marking;
    if (undone)
        m_document->undoStack()->undo();
    else
        make(change);

    QCOMPARE(describeRows(), rows);
    for (int row = 0; row < rows.size(); ++row)
        QCOMPARE(m_checked->hasError(row), !rows[row].isEmpty());
}

void TestCheckedQuestions::tellsOfAChangeOnceItsChecksFollow_data()
{
    QTest::addColumn<QString>("change");

    QTest::newRow("an empty answer filled") << "answer filled";
    QTest::newRow("a question put back") << "put back";
    QTest::newRow("a question moved") << "moved";
    QTest::newRow("a test opened") << "opened";
}

void TestCheckedQuestions::tellsOfAChangeOnceItsChecksFollow()
{
    QFETCH(QString, change);

    const bool putBack = change == QLatin1String("put back");
    if (putBack)
        m_document->deleteQuestion(1);
    // What a view reads of each row it is told of, as it is told; the same
    // rows read once the change is over must say the same.
    QList<int> toldRows;
    QStringList told;
    const auto read = [&](int first, int last) {
        for (int row = first; row <= last; ++row) {
            toldRows << row;
            told << describeShown(row);
        }
    };
    connect(m_checked.get(), &QAbstractItemModel::dataChanged, this,
            [&](const QModelIndex &first, const QModelIndex &last) {
                read(first.row(), last.row());
            });
    connect(m_checked.get(), &QAbstractItemModel::rowsInserted, this,
            [&](const QModelIndex &, int first, int last) { read(first, last); });
    connect(m_checked.get(), &QAbstractItemModel::rowsMoved, this,
            [&](const QModelIndex &, int, int, const QModelIndex &, int) { read(0, 2); });
    connect(m_checked.get(), &QAbstractItemModel::modelReset, this, [&] { read(0, 2); });

    if (putBack)
        m_document->undoStack()->undo();
    else
        make(change);
    QVERIFY(!told.isEmpty());
    QStringList now;
    for (int row : toldRows)
        now << describeShown(row);
    QCOMPARE(told, now);
}

void TestCheckedQuestions::knowsNoProblemOutOfRange()
{
    QVERIFY(m_checked->problemsOf(-1).isEmpty());
    QVERIFY(m_checked->problemsOf(3).isEmpty());
    QVERIFY(!m_checked->problemsOf(2).isEmpty());
}

QTEST_MAIN(TestCheckedQuestions)
#include "tst_checkedquestions.moc"
