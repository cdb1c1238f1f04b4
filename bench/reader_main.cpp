// The question file reader on its own: reads the file given as the program
// does when a test starts and keeps what it keeps.
//
// Prints "read-ns N" (the read alone) and "kept-bytes N" (the texts kept).

#include "benchclock.h"
#include "questionreader.h"

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s QUESTION_FILE\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);

    // On the heap like a test run's state, which lives in the main window.
    auto questions = std::make_unique<QuestionList>();
    QuestionFile file;
    uint8_t count = 0;
    const int64_t startNs = BenchClock::nowNs();
    if (const auto error = readQuestionFile(path, file, *questions, count)) {
        std::fprintf(stderr, "%s\n", qPrintable(error->message));
        return 1;
    }
    const int64_t readNs = BenchClock::nowNs() - startNs;

    long long kept = 0;
    for (int i = 0; i < count; ++i) {
        const Question &question = (*questions)[size_t(i)];
        kept += question.text.size();
        for (const QByteArray &answer : question.answers)
            kept += answer.size();
    }
    std::printf("read-ns %lld\nkept-bytes %lld\nquestions %d\n", static_cast<long long>(readNs),
                kept, int(count));
    return 0;
}
