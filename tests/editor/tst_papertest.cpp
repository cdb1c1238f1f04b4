// SPDX-License-Identifier: GPL-3.0-or-later
#include "papertest.h"

#include <QFontInfo>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

DraftQuestion question(const QString &text, const QStringList &answers)
{
    DraftQuestion made;
    made.text = text;
    for (int n = 0; n < answers.size() && n < AnswerCount; ++n)
        made.answers[size_t(n)] = answers[n];
    return made;
}

// \a count questions, each answer a word of its own: «о7в3» is answer 3 of
// question 7. \a words makes each question that many words long.
QList<DraftQuestion> numbered(int count, int words = 4)
{
    QList<DraftQuestion> questions;
    for (int q = 1; q <= count; ++q) {
        QStringList text;
        for (int w = 0; w < words; ++w)
            text << QStringLiteral("Қазақ хандығы %1").arg(q);
        QStringList answers;
        for (int a = 1; a <= AnswerCount; ++a)
            answers << QStringLiteral("о%1в%2").arg(q).arg(a);
        questions << question(text.join(u' ') + u'?', answers);
    }
    return questions;
}

// The pages of a PDF file: how many the document says it has.
int pageCount(const QByteArray &pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return int(QString::fromLatin1(pdf).count(page));
}

} // namespace

// The test on paper: its answers shuffled with a seed, so that the key
// matches, and the PDF of the test and its key.
class TestPaperTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void lettersAnswersInCyrillic();
    void shufflesTheSameWayForTheSameSeed();
    void keepsEveryAnswerAndFindsTheRightOne();
    void printsWhatTheTestWindowShows();
    void printsEveryQuestionBold_data();
    void printsEveryQuestionBold();
    void writesThePaperThenTheKey();
    void neverSplitsAQuestion();

private:
    /// The text of page \a page (from 1) of \a pdf, by pdftotext; skips the
    /// test where poppler's tools are not installed.
    QString pageText(const QByteArray &pdf, int page);

    QTemporaryDir m_dir;
};

QString TestPaperTest::pageText(const QByteArray &pdf, int page)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    const QString path = m_dir.filePath(QStringLiteral("paper.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(pdf) != pdf.size())
        return {};
    file.close();
    QProcess process;
    process.start(tool, {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                         QString::number(page), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                         path, QStringLiteral("-")});
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

void TestPaperTest::lettersAnswersInCyrillic()
{
    QString letters;
    for (int place = 0; place < AnswerCount; ++place)
        letters += PaperTest::letter(place, TestLanguage::Russian);
    QCOMPARE(letters, QStringLiteral("АБВГД"));
}

void TestPaperTest::shufflesTheSameWayForTheSameSeed()
{
    const QList<DraftQuestion> questions = numbered(10);
    const auto orders = [&](quint32 seed) {
        QStringList all;
        for (const PaperQuestion &printed : PaperTest::paperQuestions(questions, seed))
            all << printed.answers.join(u',');
        return all;
    };
    QCOMPARE(orders(PaperTest::DefaultSeed), orders(PaperTest::DefaultSeed));
    QVERIFY(orders(PaperTest::DefaultSeed) != orders(PaperTest::DefaultSeed + 1));
    // Shuffled, not as typed: the right answer is not always first.
    int rightFirst = 0;
    for (const PaperQuestion &printed : PaperTest::paperQuestions(questions))
        rightFirst += printed.right == 0;
    QVERIFY(rightFirst < questions.size());
}

void TestPaperTest::keepsEveryAnswerAndFindsTheRightOne()
{
    const QList<DraftQuestion> questions = numbered(10);
    const QList<PaperQuestion> paper = PaperTest::paperQuestions(questions);
    QCOMPARE(paper.size(), questions.size());
    for (int q = 0; q < paper.size(); ++q) {
        QStringList printed = paper[q].answers;
        QCOMPARE(printed[paper[q].right], questions[q].answers[0]);
        printed.sort();
        QStringList typed(questions[q].answers.begin(), questions[q].answers.end());
        typed.sort();
        QCOMPARE(printed, typed);
    }
}

void TestPaperTest::printsWhatTheTestWindowShows()
{
    const QList<PaperQuestion> paper = PaperTest::paperQuestions(
        {question(QStringLiteral(" Наука && жизнь? "), {QStringLiteral("Да"), QString(),
                                                        QStringLiteral("Нет"), QString()})});
    QCOMPARE(paper.size(), 1);
    QCOMPARE(paper[0].text, QStringLiteral("Наука & жизнь?"));
    // Empty wrong answers are left out; the letters run on without a gap.
    QStringList answers = paper[0].answers;
    answers.sort();
    QCOMPARE(answers, (QStringList{QStringLiteral("Да"), QStringLiteral("Нет")}));
}

void TestPaperTest::printsEveryQuestionBold_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("everyLetter");

    QTest::newRow("Russian letters") << QStringLiteral("Кто основал Казахское ханство?") << true;
    QTest::newRow("Kazakh letters")
        << QStringLiteral("При каком хане принят свод законов «Жеті жарғы»: Тәуке, Қасым, "
                          "Есім? Ә Ғ Қ Ң Ө Ұ Ү Һ І ә ғ қ ң ө ұ ү һ і")
        << true;
    // No serif face has it: Qt draws it from another face, the rest stays as it was.
    QTest::newRow("a character no serif face has") << QStringLiteral("Что значит знак 史?")
                                                    << false;
}

void TestPaperTest::printsEveryQuestionBold()
{
    QFETCH(QString, text);
    QFETCH(bool, everyLetter);

    const QList<PaperQuestion> paper = PaperTest::paperQuestions(
        {question(QStringLiteral("Кто основал Казахское ханство?"),
                  {QStringLiteral("Керей и Жәнібек"), QStringLiteral("Абылай")}),
         question(text, {QStringLiteral("Тәуке"), QStringLiteral("Есім")})});
    const QFont font = PaperTest::questionFont(paper);
    QVERIFY(font.bold());
    const QFontInfo chosen(font);
    QVERIFY2(chosen.bold(), qPrintable(chosen.family() + u' ' + chosen.styleName()));
    QCOMPARE(chosen.italic(), false);
    if (everyLetter) {
        const QRawFont face = QRawFont::fromFont(font);
        for (const QChar c : text)
            QVERIFY2(c.isSpace() || face.supportsCharacter(c),
                     qPrintable(QString(c) + QStringLiteral(" in ") + chosen.family()));
    }
}

void TestPaperTest::writesThePaperThenTheKey()
{
    const QList<DraftQuestion> questions = {
        question(QStringLiteral("Кто основал Казахское ханство?"),
                 {QStringLiteral("Керей и Жәнібек"), QStringLiteral("Абылай"),
                  QStringLiteral("Тәуке"), QStringLiteral("Есім"), QStringLiteral("Қасым")}),
        question(QStringLiteral("Буквы ә ғ қ ң ө ұ ү һ і?"),
                 {QStringLiteral("әғқ"), QStringLiteral("ңөұ"), QStringLiteral("үһі"),
                  QStringLiteral("ӘҒҚ"), QStringLiteral("ҢӨҰҮҺІ")})};
    const QList<PaperQuestion> paper = PaperTest::paperQuestions(questions);
    const QByteArray pdf = PaperTest::pdf(paper, TestLanguage::Russian);
    QVERIFY(pdf.startsWith("%PDF-"));
    QCOMPARE(pageCount(pdf), 2);

    const QString test = pageText(pdf, 1);
    if (test.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed: the text is not checked");
    for (const QString &words :
         {QStringLiteral("Тест по истории Казахстана"), QStringLiteral("Фамилия и имя"),
          QStringLiteral("Класс"), QStringLiteral("Кто основал Казахское ханство?"),
          QStringLiteral("Буквы ә ғ қ ң ө ұ ү һ і?"), QStringLiteral("Керей и Жәнібек"),
          QStringLiteral("ҢӨҰҮҺІ"), QStringLiteral("А)"), QStringLiteral("Д)")})
        QVERIFY2(test.contains(words), qPrintable(words + QStringLiteral(" in:\n") + test));
    QVERIFY(!test.contains(QStringLiteral("Ключ")));

    const QString key = pageText(pdf, 2);
    QVERIFY2(key.contains(QStringLiteral("Ключ к тесту")), qPrintable(key));
    QVERIFY(!key.contains(QStringLiteral("Кто основал")));
    for (int q = 0; q < paper.size(); ++q) {
        const QRegularExpression line(QStringLiteral("%1\\.\\s+%2")
                                          .arg(q + 1)
                                          .arg(PaperTest::letter(paper[q].right, TestLanguage::Russian)));
        QVERIFY2(key.contains(line), qPrintable(key));
    }
}

void TestPaperTest::neverSplitsAQuestion()
{
    const QList<DraftQuestion> questions = numbered(30, 12);
    const QByteArray pdf =
        PaperTest::pdf(PaperTest::paperQuestions(questions), TestLanguage::Russian);
    const int pages = pageCount(pdf);
    QVERIFY2(pages >= 4, qPrintable(QString::number(pages)));
    if (pageText(pdf, 1).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed: the pages are not checked");
    QList<int> pageOf(questions.size() * AnswerCount, 0);
    for (int page = 1; page < pages; ++page) {
        const QString text = pageText(pdf, page);
        for (int q = 0; q < questions.size(); ++q) {
            for (int a = 0; a < AnswerCount; ++a) {
                if (text.contains(questions[q].answers[size_t(a)] + u'\n'))
                    pageOf[q * AnswerCount + a] = page;
            }
        }
    }
    for (int q = 0; q < questions.size(); ++q) {
        for (int a = 0; a < AnswerCount; ++a) {
            QVERIFY2(pageOf[q * AnswerCount + a] > 0, qPrintable(questions[q].answers[size_t(a)]));
            QCOMPARE(pageOf[q * AnswerCount + a], pageOf[q * AnswerCount]);
        }
    }
    QVERIFY(pageText(pdf, pages).contains(QStringLiteral("Ключ к тесту")));
}

QTEST_MAIN(TestPaperTest)
#include "tst_papertest.moc"
