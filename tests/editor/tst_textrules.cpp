// SPDX-License-Identifier: GPL-3.0-or-later
// The rules the editor's parts share about a text, each decided in one
// place: when a text is empty (the question file's own rule,
// QuestionFormat::hasText()) and which of its characters Windows-1251 lacks
// (outsideWindows1251()). Every part that acts on either is asked here about
// the same texts, so that no part can come to decide it otherwise.
#include "aikenformat.h"
#include "draftquestions.h"
#include "exportedtext.h"
#include "giftformat.h"
#include "labelfit.h"
#include "papertest.h"
#include "questionchecks.h"
#include "questionform.h"
#include "testdocument.h"

#include <QLabel>
#include <QtTest>

#include <memory>

namespace {

bool found(const QList<Problem> &problems, Problem::Kind kind, Field field)
{
    return std::any_of(problems.begin(), problems.end(), [&](const Problem &problem) {
        return problem.kind == kind && problem.field == field;
    });
}

} // namespace

class TestTextRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_fit = std::make_unique<LabelFit>(); }
    void cleanupTestCase() { m_fit.reset(); }

    void emptyIsTheFormatsRule_data();
    void emptyIsTheFormatsRule();
    void lettersOutsideWindows1251_data();
    void lettersOutsideWindows1251();

private:
    std::unique_ptr<LabelFit> m_fit;
};

void TestTextRules::emptyIsTheFormatsRule_data()
{
    QTest::addColumn<QString>("text");
    // The text holds more than blanks: the checks take it for a text.
    QTest::addColumn<bool>("hasText");
    // What the test window shows of it does: the paper and another program
    // get it.
    QTest::addColumn<bool>("showsText");

    // Word's blank that does not break: the test window shows it as a gap.
    QTest::newRow("no-break space") << QStringLiteral("\u00a0") << true << true;
    QTest::newRow("no-break space among blanks") << QStringLiteral(" \u00a0\t") << true << true;
    QTest::newRow("a space") << QStringLiteral(" ") << false << false;
    QTest::newRow("spaces") << QStringLiteral("   ") << false << false;
    QTest::newRow("a tab") << QStringLiteral("\t") << false << false;
    QTest::newRow("tabs and spaces") << QStringLiteral(" \t \t") << false << false;
    QTest::newRow("a lone LF") << QStringLiteral("\n") << false << false;
    QTest::newRow("vertical tab and form feed") << QStringLiteral("\v\f") << false << false;
    // Up to 32 everything is blank, what Qt calls a space or not.
    QTest::newRow("a control character") << QString(QChar(1)) << false << false;
    // Unicode's other spaces are above 32: text.
    QTest::newRow("em space") << QStringLiteral("\u2003") << true << true;
    QTest::newRow("thin space") << QStringLiteral("\u2009") << true << true;
    QTest::newRow("ideographic space") << QStringLiteral("\u3000") << true << true;
    QTest::newRow("next line, U+0085") << QStringLiteral("\u0085") << true << true;
    QTest::newRow("zero-width space") << QStringLiteral("\u200b") << true << true;
    QTest::newRow("empty") << QString() << false << false;
    // The window hides a single "&": there is a text, and nothing shows.
    QTest::newRow("a single ampersand") << QStringLiteral("&") << true << false;
    QTest::newRow("a single ampersand among blanks") << QStringLiteral(" & ") << true << false;
    QTest::newRow("a doubled ampersand shows one") << QStringLiteral("&&") << true << true;
    QTest::newRow("a letter among blanks") << QStringLiteral("  Ы ") << true << true;
}

void TestTextRules::emptyIsTheFormatsRule()
{
    QFETCH(QString, text);
    QFETCH(bool, hasText);
    QFETCH(bool, showsText);

    // The format's rule, and what the texts for outside keep of a text.
    QCOMPARE(QuestionFormat::hasText(text), hasText);
    QCOMPARE(QuestionFormat::withoutOuterBlanks(text).isEmpty(), !hasText);

    // The checks: an empty question or answer is an error ...
    const QList<Problem> question = checkQuestion({with(Field::Question, text)}, 0, *m_fit);
    QCOMPARE(found(question, Problem::Kind::Empty, Field::Question), !hasText);
    const QList<Problem> answer = checkQuestion({with(Field::Answer3, text)}, 0, *m_fit);
    QCOMPARE(found(answer, Problem::Kind::Empty, Field::Answer3), !hasText);
    // ... and two empty answers are not the same answer twice.
    DraftQuestion twice = with(Field::Answer3, text);
    twice.setText(Field::Answer4, text);
    const QList<Problem> same = checkQuestion({twice}, 0, *m_fit);
    QCOMPARE(found(same, Problem::Kind::SameAnswers, Field::Answer4), hasText);

    // The question list names an empty question so.
    TestDocument document;
    document.reset({with(Field::Question, text)});
    const QString listed = document.data(document.index(0)).toString();
    QCOMPARE(listed.endsWith(QStringLiteral("(пустой вопрос)")), !hasText);

    // The paper leaves out a wrong answer that shows nothing.
    const QList<PaperQuestion> paper = PaperTest::paperQuestions({with(Field::Answer3, text)});
    QCOMPARE(paper.constFirst().answers.size(), showsText ? AnswerCount : AnswerCount - 1);

    // So does an export, and of a question that shows nothing, all of it.
    QStringList remarks;
    const std::optional<ExportedQuestion> exported =
        exportedQuestion(with(Field::Answer3, text), 0, remarks);
    QVERIFY(exported);
    QCOMPARE(exported->wrong.size(), showsText ? AnswerCount - 1 : AnswerCount - 2);
    QCOMPARE(exportedQuestion(with(Field::Question, text), 0, remarks).has_value(), showsText);
    // A note and the words after the count are not shown: only blanks are
    // nothing there.
    const std::optional<ExportedQuestion> noted =
        exportedQuestion(with(Field::Note, text), 0, remarks);
    QVERIFY(noted);
    QCOMPARE(noted->note.isEmpty(), !hasText);
    QCOMPARE(GiftFormat::write({}, text).bytes.isEmpty(), !hasText);
    QCOMPARE(AikenFormat::write({}, text).remarks.isEmpty(), !hasText);
}

void TestTextRules::lettersOutsideWindows1251_data()
{
    // Question, note, answers 1 to 5, in block order.
    QTest::addColumn<QStringList>("texts");
    // The characters without a byte in Windows-1251, as every notice names them.
    QTest::addColumn<QString>("named");
    // The fields that get a notice of their own.
    QTest::addColumn<int>("fields");

    const QStringList russian{QStringLiteral("Кто основал Казахское ханство?"),
                              QStringLiteral("7 класс"), QStringLiteral("Керей и Жанибек"),
                              QStringLiteral("Абылай"), QStringLiteral("Тауке"),
                              QStringLiteral("Есим"), QStringLiteral("Касым")};
    QTest::newRow("Russian letters only") << russian << QString() << 0;

    QStringList kazakh = russian;
    kazakh[0] = QStringLiteral("Қазақ хандығын кім құрды?");
    QTest::newRow("Kazakh letters, each once") << kazakh << QStringLiteral("«Қ», «қ», «ғ», «ұ»")
                                               << 1;

    QStringList several = russian;
    several[0] = QStringLiteral("Қасым хан");
    several[1] = QStringLiteral("Әз Тәуке");
    several[6] = QStringLiteral("Қасым");
    QTest::newRow("in several fields, in the order first written")
        << several << QStringLiteral("«Қ», «Ә», «ә»") << 3;

    // Ukrainian and Belarusian letters, the signs of Russian typesetting
    // and the no-break space all have their bytes.
    QStringList inWindows1251 = russian;
    inWindows1251[0] = QStringLiteral("Ґанок, їжак, Єва, Кіші жүз? Ўсё");
    inWindows1251[2] = QStringLiteral("№\u00a01 — «ответ» … 5 €");
    QTest::newRow("letters and signs Windows-1251 has")
        << inWindows1251 << QStringLiteral("«ү»") << 1;

    QStringList latin = russian;
    latin[3] = QStringLiteral("Władysław");
    latin[4] = QStringLiteral("Ätna");
    QTest::newRow("Latin letters of other languages") << latin << QStringLiteral("«ł», «Ä»") << 2;
}

void TestTextRules::lettersOutsideWindows1251()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, named);
    QFETCH(int, fields);

    DraftQuestion question;
    for (int f = 0; f < texts.size(); ++f)
        question.setText(Field(f), texts[f]);

    // The one home, and the file's encoding, which these characters decide.
    QCOMPARE(quotedCharacters(outsideWindows1251(texts)), named);
    QCOMPARE(QuestionFormat::encodingFitOf(texts).windows1251, named.isEmpty());

    // A notice on each text that has them ...
    const QList<Problem> ofQuestion = checkQuestion({question}, 0, *m_fit);
    QCOMPARE(std::count_if(ofQuestion.begin(), ofQuestion.end(),
                           [](const Problem &problem) {
                               return problem.kind == Problem::Kind::NotInWindows1251;
                           }),
             fields);

    // ... one on the whole test, as the problem list and --check say it ...
    const QList<Problem> ofTest = checkTest({question}, *m_fit);
    const auto onTest = std::find_if(ofTest.begin(), ofTest.end(), [](const Problem &problem) {
        return problem.kind == Problem::Kind::NotInWindows1251;
    });
    QCOMPARE(onTest != ofTest.end(), !named.isEmpty());
    if (onTest != ofTest.end()) {
        QCOMPARE(onTest->question, -1);
        QVERIFY2(onTest->message.contains(QStringLiteral(": %1. ").arg(named)),
                 qPrintable(onTest->message));
    }

    // ... and one under the question form.
    QuestionForm form(*m_fit);
    form.setQuestion(question, 1, 1);
    form.showProblems(ofQuestion);
    auto *notice = form.findChild<QLabel *>(QStringLiteral("lettersNotice"));
    QVERIFY(notice);
    QCOMPARE(notice->isHidden(), named.isEmpty());
    if (!named.isEmpty())
        QVERIFY2(notice->text().contains(QStringLiteral(": %1. ").arg(named)),
                 qPrintable(notice->text()));
}

QTEST_MAIN(TestTextRules)
#include "tst_textrules.moc"
