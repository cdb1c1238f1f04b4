// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs.h"

#include "questionchecks.h"
#include "questionfile.h"
#include "readaccess.h"
#include "testfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include <algorithm>

namespace {

// The context of these texts in a translation.
struct DialogText
{
    Q_DECLARE_TR_FUNCTIONS(DialogText)
};

// The test window stays on top of every other window; a box of the editor
// that opened behind it would leave the editor looking frozen.
void bringToFront(QMessageBox &box)
{
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
}

QString heldByTestText(const QString &path)
{
    return DialogText::tr("Программа теста сейчас открыта и держит файл с вопросами:\n%1\n\n"
                          "Закройте её и установите тест снова.")
        .arg(QDir::toNativeSeparators(path));
}

} // namespace

QString editorTitle()
{
    return DialogText::tr("Редактор теста");
}

QMessageBox::StandardButton askUser(QWidget *parent, const QString &text,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton byDefault)
{
    QMessageBox box(QMessageBox::Question, editorTitle(), text, buttons, parent);
    box.setDefaultButton(byDefault);
    bringToFront(box);
    return QMessageBox::StandardButton(box.exec());
}

void tellUser(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, editorTitle(), text, QMessageBox::Ok, parent);
    bringToFront(box);
    box.exec();
}

LostLinesChoice askAboutLostLines(QWidget *parent, const QList<UnusedText> &lines,
                                  bool canRealign, const QString &dropText)
{
    // More would push the buttons off the screen; the details list them all.
    constexpr int Named = 10;
    QStringList named;
    for (const UnusedText &line : lines)
        named << describeUnusedLine(line);
    QString text = DialogText::tr("В файле есть текст, которого нет ни в одном вопросе: "
                                  "программа теста его не читает, и в записанном файле его "
                                  "не будет.")
        + QStringLiteral("\n\n") + named.mid(0, Named).join(QLatin1Char('\n'));
    if (named.size() > Named)
        text += QLatin1Char('\n')
            + DialogText::tr("…и ещё %n строк, все они в «Подробностях».", nullptr,
                             int(named.size()) - Named);
    text += QStringLiteral("\n\n")
        + (canRealign ? DialogText::tr("«Выровнять» вставит пропущенные строки, и этот текст "
                                       "войдёт в вопросы; сначала вы увидите, что получится.")
                      : DialogText::tr("Выровнять строки так, чтобы этот текст вошёл в "
                                       "вопросы, не получается: перенесите нужное в вопросы "
                                       "сами или запишите файл без этих строк."));

    QMessageBox box(QMessageBox::Warning, editorTitle(), text, QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("lostLinesBox"));
    bringToFront(box);
    if (named.size() > Named)
        box.setDetailedText(named.join(QLatin1Char('\n')));
    QPushButton *realign = nullptr;
    if (canRealign) {
        realign = box.addButton(DialogText::tr("&Выровнять…"), QMessageBox::AcceptRole);
        realign->setObjectName(QStringLiteral("realignChoice"));
        box.setDefaultButton(realign);
    }
    QPushButton *drop = box.addButton(dropText, QMessageBox::DestructiveRole);
    drop->setObjectName(QStringLiteral("dropChoice"));
    box.exec();
    if (realign && box.clickedButton() == realign)
        return LostLinesChoice::Realign;
    return box.clickedButton() == drop ? LostLinesChoice::Drop : LostLinesChoice::Cancel;
}

bool installTest(QWidget *parent, const QString &path, const QList<DraftQuestion> &questions,
                 const QList<Problem> &problems, const QString &countLineRest)
{
    const QString target = QDir::toNativeSeparators(path);
    // Said before anything is asked: no answer would help while it is open.
    if (QuestionFile::isHeld(path)) {
        tellUser(parent, QMessageBox::Warning, heldByTestText(path));
        return false;
    }
    const bool errors = std::any_of(problems.begin(), problems.end(), [](const Problem &p) {
        return p.severity == Problem::Severity::Error;
    });
    if (errors
        && askUser(parent,
                   DialogText::tr("В тесте есть ошибки (их покажет кнопка «Проверить»), и "
                                  "ученики их увидят. Всё равно установить тест?"),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
        return false;
    if (QFileInfo::exists(path)
        && askUser(parent,
                   DialogText::tr("Программа теста уже берёт вопросы из файла\n%1\n\n"
                                  "Заменить его этим тестом?")
                       .arg(target),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
        return false;

    if (const std::optional<SaveError> error = saveTest(path, questions, countLineRest)) {
        if (error->kind == SaveError::Kind::HeldByTest) {
            tellUser(parent, QMessageBox::Warning, heldByTestText(path));
            return false;
        }
        QString message = error->message;
        if (error->needsRights())
            message += DialogText::tr(
                           "\n\nЧто сделать: нужны права администратора. Либо запустите "
                           "редактор от имени администратора (в Windows: щёлкните значок "
                           "редактора правой кнопкой мыши и выберите «Запуск от имени "
                           "администратора») и снова нажмите «Установить для теста». Либо "
                           "сохраните тест в свою папку («Файл» → «Сохранить как…») и "
                           "скопируйте файл в папку %1 от имени администратора (в Linux: "
                           "sudo cp ФАЙЛ %2).")
                           .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()), path);
        tellUser(parent, QMessageBox::Critical, message);
        return false;
    }
    // Students who sign in with accounts of their own must be able to read it.
    const QString refused = ReadAccess::grantToAllUsers(path);
    QString said = DialogText::tr("Тест установлен:\n%1\n\nПрограмма теста покажет его при "
                                  "следующем запуске.")
                       .arg(target);
    if (refused.isEmpty()) {
        said += DialogText::tr("\n\nЧитать файл теста могут все пользователи этого "
                               "компьютера: и ученики, которые входят под своими именами.");
    } else {
        said += DialogText::tr("\n\nНо дать всем пользователям компьютера право читать файл "
                               "не удалось (%1). Ученики, которые входят под своими именами, "
                               "увидят ошибку «нет права на чтение». Администратор может дать "
                               "это право командой\n%2")
                    .arg(refused, ReadAccess::grantCommand(path));
    }
    tellUser(parent, refused.isEmpty() ? QMessageBox::Information : QMessageBox::Warning, said);
    return true;
}
