<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- The programs' words in Kazakh; the code writes them in Russian. Terms: glossary.md. -->
<!DOCTYPE TS>
<TS version="2.1" language="kk" sourcelanguage="ru">
<context>
    <name>AikenText</name>
    <message>
        <source>в строке ANSWER несколько букв, а в тесте у вопроса один верный ответ; вопрос пропущен</source>
        <translation>ANSWER жолында бірнеше әріп бар, ал тестте сұрақтың бір ғана дұрыс жауабы болады; сұрақ алынбады</translation>
    </message>
    <message>
        <source>в строке ANSWER не указана буква верного ответа; вопрос пропущен</source>
        <translation>ANSWER жолында дұрыс жауаптың әрпі көрсетілмеген; сұрақ алынбады</translation>
    </message>
    <message>
        <source>строка ANSWER без вопроса перед ней пропущена</source>
        <translation>алдында сұрағы жоқ ANSWER жолы алынбады</translation>
    </message>
    <message>
        <source>в строке ANSWER буква %1, а ответа с такой буквой нет; вопрос пропущен</source>
        <translation>ANSWER жолында %1 әрпі тұр, ал мұндай әріппен белгіленген жауап жоқ; сұрақ алынбады</translation>
    </message>
    <message>
        <source>у вопроса нет строки ANSWER с буквой верного ответа; вопрос пропущен (%1)</source>
        <translation>сұрақта дұрыс жауаптың әрпі жазылған ANSWER жолы жоқ; сұрақ алынбады (%1)</translation>
    </message>
    <message>
        <source>Вопросы (%1) начинаются так же, как строки ответов в формате Aiken («A. », «B) » латинскими буквами или «ANSWER:»): Moodle примет такой вопрос за ответ и не возьмёт его. Сохраните тест для Moodle в формате GIFT (файл .gift) или начните эти вопросы иначе.</source>
        <translation>Сұрақтар (%1) Aiken форматындағы жауап жолдары сияқты басталады (латын әріптерімен «A. », «B) » немесе «ANSWER:»): Moodle мұндай сұрақты жауап деп қабылдап, оны алмайды. Тестті Moodle үшін GIFT форматында (.gift файлы) сақтаңыз немесе бұл сұрақтарды басқаша бастаңыз.</translation>
    </message>
    <message>
        <source>Пометки к вопросам (%1) в формат Aiken не входят: в файле их нет.</source>
        <translation>Сұрақтардың белгілері (%1) Aiken форматына кірмейді: файлда олар жоқ.</translation>
    </message>
    <message>
        <source>Надпись в первой строке файла («%1») в формат Aiken не входит.</source>
        <translation>Файлдың бірінші жолындағы жазба («%1») Aiken форматына кірмейді.</translation>
    </message>
</context>
<context>
    <name>CheckText</name>
    <message>
        <source>текст вопроса</source>
        <translation>сұрақ мәтіні</translation>
    </message>
    <message>
        <source>пометка</source>
        <translation>белгі</translation>
    </message>
    <message>
        <source>пустая строка после него</source>
        <translation>одан кейінгі бос жол</translation>
    </message>
    <message>
        <source>ответ %1</source>
        <translation>%1-жауап</translation>
    </message>
    <message>
        <source>В начале текста стоит невидимый служебный знак, который нельзя записать в файл теста. Удалите его.</source>
        <translation>Мәтіннің басында тест файлына жазуға болмайтын көрінбейтін қызметтік таңба тұр. Оны өшіріңіз.</translation>
    </message>
    <message>
        <source>В тексте после «%1» стоит невидимый служебный знак, который нельзя записать в файл теста. Удалите его.</source>
        <translation>Мәтінде «%1» дегеннен кейін тест файлына жазуға болмайтын көрінбейтін қызметтік таңба тұр. Оны өшіріңіз.</translation>
    </message>
    <message>
        <source>Вопрос пуст. Впишите его текст.</source>
        <translation>Сұрақ бос. Оның мәтінін жазыңыз.</translation>
    </message>
    <message>
        <source>Ответ пуст. Впишите его текст.</source>
        <translation>Жауап бос. Оның мәтінін жазыңыз.</translation>
    </message>
    <message>
        <source>Знака «&amp;» ученик не увидит: вместо него будет подчёркнута следующая буква. Чтобы показать «&amp;», напишите «&amp;&amp;».</source>
        <translation>«&amp;» таңбасын оқушы көрмейді: оның орнына келесі әріптің асты сызылады. «&amp;» таңбасын көрсету үшін «&amp;&amp;» деп жазыңыз.</translation>
    </message>
    <message>
        <source>Текст не помещается в поле вопроса в окне теста и будет обрезан сверху и снизу. Сократите его.</source>
        <translation>Мәтін тест терезесіндегі сұрақ өрісіне сыймайды, оның жоғарғы және төменгі жағы қиылып қалады. Оны қысқартыңыз.</translation>
    </message>
    <message>
        <source>Текст не помещается в поле ответа в окне теста и будет обрезан. Сократите его.</source>
        <translation>Мәтін тест терезесіндегі жауап өрісіне сыймайды және қиылып қалады. Оны қысқартыңыз.</translation>
    </message>
    <message>
        <source>Ответ ссылается на другие ответы или на своё место («%1»), а на экране ответы стоят в другом порядке. Напишите ответ, понятный сам по себе.</source>
        <translation>Жауап басқа жауаптарға немесе өз орнына сілтейді («%1»), ал экранда жауаптар басқа ретпен тұрады. Басқа жауаптарсыз да түсінікті жауап жазыңыз.</translation>
    </message>
    <message>
        <source>Казахские буквы или другие особые знаки: %1. Файл сохранится так, что они не потеряются.</source>
        <translation>Қазақ әріптері немесе басқа ерекше таңбалар: %1. Файл олар жоғалмайтындай етіп сақталады.</translation>
    </message>
    <message numerus="yes">
        <source>Вопрос лишний. В тесте может быть не больше %n вопросов: удалите лишние.</source>
        <translation>
            <numerusform>Бұл сұрақ артық. Тестте %n сұрақтан артық болмауы керек: артығын өшіріңіз.</numerusform>
            <numerusform>Бұл сұрақ артық. Тестте %n сұрақтан артық болмауы керек: артығын өшіріңіз.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ответ совпадает с ответом %1: ученик не сможет их различить.</source>
        <translation>Жауап %1-жауаппен бірдей: оқушы оларды ажырата алмайды.</translation>
    </message>
    <message>
        <source>В тесте нет ни одного вопроса.</source>
        <translation>Тестте бірде-бір сұрақ жоқ.</translation>
    </message>
    <message>
        <source>Есть казахские буквы или другие особые знаки: %1. Файл сохранится так, что они не потеряются: эта версия программы теста его прочитает, а старые её копии покажут вместо них непонятные значки.</source>
        <translation>Қазақ әріптері немесе басқа ерекше таңбалар бар: %1. Файл олар жоғалмайтындай етіп сақталады: тест бағдарламасының осы нұсқасы оны оқиды, ал оның ескі көшірмелері олардың орнына түсініксіз таңбалар көрсетеді.</translation>
    </message>
    <message>
        <source>В строке после вопроса, которая должна быть пустой, есть текст. Похоже, в этом вопросе или перед ним строк больше или меньше восьми (часто пропущена вторая строка, пометка, даже пустая), и все следующие вопросы сдвинуты.</source>
        <translation>Сұрақтан кейінгі бос болуға тиіс жолда мәтін бар. Сірә, осы сұрақта немесе одан алдыңғы сұрақтарда жол сегізден көп не аз (көбіне екінші жол — белгі, тіпті бос болса да — түсіп қалады), және одан кейінгі сұрақтардың бәрі ығысып кеткен.</translation>
    </message>
    <message>
        <source>После последнего вопроса, который читает программа, в файле есть ещё текст. Число вопросов в первой строке (%1) меньше, чем вопросов в файле: остальные ученик не увидит.</source>
        <translation>Бағдарлама оқитын соңғы сұрақтан кейін файлда тағы мәтін бар. Бірінші жолдағы сұрақтар саны (%1) файлдағы сұрақтардан аз: қалғандарын оқушы көрмейді.</translation>
    </message>
    <message>
        <source>Тест</source>
        <translation>Тест</translation>
    </message>
    <message>
        <source>После вопроса %1</source>
        <translation>%1-сұрақтан кейін</translation>
    </message>
    <message>
        <source>Вопрос %1, %2</source>
        <translation>%1-сұрақ, %2</translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation>қате</translation>
    </message>
    <message>
        <source>предупреждение</source>
        <translation>ескерту</translation>
    </message>
    <message>
        <source>примечание</source>
        <translation>ескертпе</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>CheckedQuestions</name>
    <message>
        <source>В вопросе есть ошибки.</source>
        <translation>Сұрақта қателер бар.</translation>
    </message>
</context>
<context>
    <name>CommandLineText</name>
    <message>
        <source>Редактор теста по истории Казахстана.

  kazhistory-editor [ФАЙЛ]              открыть окно редактора
  kazhistory-editor --check ФАЙЛ        проверить файл теста
  kazhistory-editor --convert ИЗ В      записать правильный файл теста В
                                        из файла ИЗ в любой кодировке
  kazhistory-editor --pdf ИЗ В.pdf      записать тест на бумаге и ключ к нему
                                        (PDF, A4) в файл В.pdf

--check выводит каждое замечание с номером вопроса и строки файла;
код возврата 1, если файл не читается или в нём есть ошибки. Файл
вопросов Moodle (GIFT, Aiken) проверяется так, как его возьмёт редактор.

--convert не записывает файл В, если в нём пропал бы текст файла ИЗ,
который программа теста не читает (строки между вопросами и после них),
а называет эти строки; с --drop-unused записывает файл без них, если
без них в тесте не остаётся ошибок (иначе называет и ошибки).

ИЗ может быть и файлом вопросов Moodle в формате Aiken или GIFT: формат
редактор узнаёт по содержимому. Файл В с окончанием .gift или .aiken.txt
записывается в этом формате, для импорта вопросов в Moodle.
</source>
        <translation>Қазақстан тарихы бойынша тест редакторы.

  kazhistory-editor [ФАЙЛ]                 редактор терезесін ашу
  kazhistory-editor --check ФАЙЛ           тест файлын тексеру
  kazhistory-editor --convert КІРІС ШЫҒЫС  кез келген кодтаудағы КІРІС файлынан
                                           дұрыс ШЫҒЫС тест файлын жазу
  kazhistory-editor --pdf КІРІС ШЫҒЫС.pdf  қағаздағы тест пен жауаптар кілтін
                                           (PDF, A4) ШЫҒЫС.pdf файлына жазу

--check әр ескертуді сұрақ пен файл жолының нөмірімен шығарады; файл
оқылмаса немесе онда қателер болса, қайтару коды 1. Moodle сұрақтар
файлы (GIFT, Aiken) редактор оны қалай алса, солай тексеріледі.

--convert, егер ШЫҒЫС файлында КІРІС файлының тест бағдарламасы оқымайтын
мәтіні (сұрақтар арасындағы және олардан кейінгі жолдар) жоғалса, оны
жазбайды, сол жолдарды атайды; --drop-unused берілсе және оларсыз тестте
қате қалмаса, файлды оларсыз жазады (әйтпесе қателерді де атайды).

КІРІС Aiken не GIFT форматындағы Moodle сұрақтар файлы да болуы мүмкін:
форматты редактор мазмұнынан таниды. Соңы .gift не .aiken.txt болатын
ШЫҒЫС файлы сұрақтарды Moodle-ге импорттау үшін осы форматта жазылады.
</translation>
    </message>
    <message>
        <source>%1: %2: Файл не найден.</source>
        <translation>%1: %2: Файл табылмады.</translation>
    </message>
    <message>
        <source>Первая строка</source>
        <translation>Бірінші жол</translation>
    </message>
    <message numerus="yes">
        <source>Указано %n вопросов, в файле %1.</source>
        <translation>
            <numerusform>%n сұрақ көрсетілген, ал файлда %1 сұрақ бар.</numerusform>
            <numerusform>%n сұрақ көрсетілген, ал файлда %1 сұрақ бар.</numerusform>
        </translation>
    </message>
    <message>
        <source>Вопросы, которых в файле нет, ученик увидит пустыми: исправьте число или допишите их.</source>
        <translation>Файлда жоқ сұрақтарды оқушы бос күйінде көреді: санды дұрыстаңыз немесе ол сұрақтарды жазып толықтырыңыз.</translation>
    </message>
    <message>
        <source>Ученик увидит только первые: исправьте число, если нужны все.</source>
        <translation>Оқушы тек алғашқыларын көреді: барлығы керек болса, санды дұрыстаңыз.</translation>
    </message>
    <message>
        <source>Вопрос %1</source>
        <translation>%1-сұрақ</translation>
    </message>
    <message>
        <source>Файл кончается посреди вопроса: его недостающие строки ученик увидит пустыми.</source>
        <translation>Файл сұрақтың ортасында аяқталады: оның жетпейтін жолдарын оқушы бос күйінде көреді.</translation>
    </message>
    <message>
        <source>После вопроса %1</source>
        <translation>%1-сұрақтан кейін</translation>
    </message>
    <message>
        <source>Здесь в файле стоит знак конца файла (Ctrl+Z): дальше программа теста не читает, а в файле есть ещё текст.</source>
        <translation>Мұнда файлда файл соңының таңбасы (Ctrl+Z) тұр: тест бағдарламасы одан әрі оқымайды, ал файлда тағы мәтін бар.</translation>
    </message>
    <message>
        <source>Строка %1</source>
        <translation>%1-жол</translation>
    </message>
    <message>
        <source>%1: %2: В файле вопросов Moodle нет ни одного вопроса, который редактор мог бы взять.
</source>
        <translation>%1: %2: Moodle сұрақтар файлында редактор ала алатын бірде-бір сұрақ жоқ.
</translation>
    </message>
    <message>
        <source>%1: файл вопросов Moodle, редактор возьмёт из него вопросов: %2; ошибок: %3, других замечаний: %4.
</source>
        <translation>%1: Moodle сұрақтар файлы, редактор одан алатын сұрақтар саны: %2; қателер: %3, басқа ескертулер: %4.
</translation>
    </message>
    <message>
        <source>%1: вопросов %2, кодировка %3; ошибок: %4, других замечаний: %5.
</source>
        <translation>%1: сұрақтар саны %2, кодтауы %3; қателер: %4, басқа ескертулер: %5.
</translation>
    </message>
    <message>
        <source>%1 — этого текста нет ни в одном вопросе, и в файле %2 его не будет.</source>
        <translation>%1 — бұл мәтін бірде-бір сұрақта жоқ, сондықтан ол %2 файлында болмайды.</translation>
    </message>
    <message numerus="yes">
        <source>Файл %1 не записан: в нём пропал бы текст из %n строк файла %2, названных выше. Выровняйте строки в редакторе теста («Выровнять») или добавьте --drop-unused, чтобы записать файл без них.</source>
        <translation>
            <numerusform>%1 файлы жазылмады: онда %2 файлының жоғарыда аталған %n жолындағы мәтін жоғалар еді. Тест редакторында жолдарды түзетіңіз («Түзету») немесе файлды оларсыз жазу үшін --drop-unused қосыңыз.</numerusform>
            <numerusform>%1 файлы жазылмады: онда %2 файлының жоғарыда аталған %n жолындағы мәтін жоғалар еді. Тест редакторында жолдарды түзетіңіз («Түзету») немесе файлды оларсыз жазу үшін --drop-unused қосыңыз.</numerusform>
        </translation>
    </message>
    <message>
        <source>Файл %1 не записан: без этих строк в тесте остались бы ошибки, названные выше, и ученики получили бы неверные оценки. Скорее всего, строки вопросов в файле %2 сдвинуты: выровняйте их в редакторе теста («Выровнять»).</source>
        <translation>%1 файлы жазылмады: бұл жолдарсыз тестте жоғарыда аталған қателер қалар еді, ал оқушылар дұрыс емес баға алар еді. Сірә, %2 файлындағы сұрақтардың жолдары ығысып кеткен: оларды тест редакторында түзетіңіз («Түзету»).</translation>
    </message>
    <message>
        <source>Записан файл %1: вопросов %2, кодировка %3, концы строк CR LF.
</source>
        <translation>%1 файлы жазылды: сұрақтар саны %2, кодтауы %3, жол соңы CR LF.
</translation>
    </message>
    <message>
        <source>UTF-8 с меткой порядка байтов</source>
        <translation>байт ретінің белгісі бар UTF-8</translation>
    </message>
</context>
<context>
    <name>CorrectAnswersWindow</name>
    <message>
        <source>Правильные ответы.</source>
        <translation>Дұрыс жауаптар.</translation>
    </message>
    <message>
        <source>Правильные ответы</source>
        <translation>Дұрыс жауаптар</translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation>Терезені жабу</translation>
    </message>
</context>
<context>
    <name>DialogText</name>
    <message>
        <source>Программа теста сейчас открыта и держит файл с вопросами:
%1

Закройте её и установите тест снова.</source>
        <translation>Тест бағдарламасы қазір ашық және сұрақтар файлын пайдаланып отыр:
%1

Оны жауып, тестті қайта орнатыңыз.</translation>
    </message>
    <message>
        <source>Редактор теста</source>
        <translation>Тест редакторы</translation>
    </message>
    <message>
        <source>В файле есть текст, которого нет ни в одном вопросе: программа теста его не читает, и в записанном файле его не будет.</source>
        <translation>Файлда ешбір сұраққа кірмеген мәтін бар: тест бағдарламасы оны оқымайды, ал жазылған файлда ол болмайды.</translation>
    </message>
    <message numerus="yes">
        <source>…и ещё %n строк, все они в «Подробностях».</source>
        <translation>
            <numerusform>…және тағы %n жол, бәрі «Толығырақ көрсету» батырмасының астында.</numerusform>
            <numerusform>…және тағы %n жол, бәрі «Толығырақ көрсету» батырмасының астында.</numerusform>
        </translation>
    </message>
    <message>
        <source>«Выровнять» вставит пропущенные строки, и этот текст войдёт в вопросы; сначала вы увидите, что получится.</source>
        <translation>«Түзету» түсіп қалған жолдарды қояды, сонда бұл мәтін сұрақтарға кіреді; алдымен не шығатынын көресіз.</translation>
    </message>
    <message>
        <source>Выровнять строки так, чтобы этот текст вошёл в вопросы, не получается: перенесите нужное в вопросы сами или запишите файл без этих строк.</source>
        <translation>Бұл мәтін сұрақтарға кіретіндей етіп жолдарды түзету мүмкін емес: керегін сұрақтарға өзіңіз көшіріңіз немесе файлды осы жолдарсыз жазыңыз.</translation>
    </message>
    <message>
        <source>&amp;Выровнять…</source>
        <translation>&amp;Түзету…</translation>
    </message>
    <message>
        <source>В тесте есть ошибки (их покажет кнопка «Проверить»), и ученики их увидят. Всё равно установить тест?</source>
        <translation>Тестте қателер бар (оларды «Тексеру» батырмасы көрсетеді), оқушылар оларды көреді. Соған қарамастан тестті орнатасыз ба?</translation>
    </message>
    <message>
        <source>Программа теста уже берёт вопросы из файла
%1

Заменить его этим тестом?</source>
        <translation>Тест бағдарламасы сұрақтарды қазір мына файлдан алады
%1

Оны осы тестпен ауыстырасыз ба?</translation>
    </message>
    <message>
        <source>

Что сделать: нужны права администратора. Либо запустите редактор от имени администратора (в Windows: щёлкните значок редактора правой кнопкой мыши и выберите «Запуск от имени администратора») и снова нажмите «Установить для теста». Либо сохраните тест в свою папку («Файл» → «Сохранить как…») и скопируйте файл в папку %1 от имени администратора (в Linux: sudo cp ФАЙЛ %2).</source>
        <translation>

Не істеу керек: әкімші құқықтары қажет. Не редакторды әкімші атынан іске қосыңыз (Windows-та: редактордың белгішесін тінтуірдің оң жақ батырмасымен шертіп, «Әкімші ретінде іске қосу» дегенді таңдаңыз) да, «Тестке орнату» батырмасын қайта басыңыз. Не тестті өз қалтаңызға сақтаңыз («Файл» → «Басқаша сақтау…») да, файлды әкімші атынан %1 қалтасына көшіріңіз (Linux-та: sudo cp ФАЙЛ %2).</translation>
    </message>
    <message>
        <source>Тест установлен:
%1

Программа теста покажет его при следующем запуске.</source>
        <translation>Тест орнатылды:
%1

Тест бағдарламасы оны келесі жолы іске қосылғанда көрсетеді.</translation>
    </message>
    <message>
        <source>

Читать файл теста могут все пользователи этого компьютера: и ученики, которые входят под своими именами.</source>
        <translation>

Тест файлын осы компьютердің барлық пайдаланушылары оқи алады: өз аттарымен кіретін оқушылар да.</translation>
    </message>
    <message>
        <source>

Но дать всем пользователям компьютера право читать файл не удалось (%1). Ученики, которые входят под своими именами, увидят ошибку «нет права на чтение». Администратор может дать это право командой
%2</source>
        <translation>

Бірақ компьютердің барлық пайдаланушыларына файлды оқу құқығын беру мүмкін болмады (%1). Өз аттарымен кіретін оқушылар «файлды оқуға құқық жоқ» деген қатені көреді. Әкімші бұл құқықты мына командамен бере алады
%2</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Вопрос&amp;ы теста:</source>
        <translation>Тест сұрақтар&amp;ы:</translation>
    </message>
    <message>
        <source>&amp;Удалить вопрос</source>
        <translation>&amp;Сұрақты жою</translation>
    </message>
    <message>
        <source>&amp;Добавить</source>
        <translation>Қ&amp;осу</translation>
    </message>
    <message>
        <source>&amp;Удалить</source>
        <translation>&amp;Жою</translation>
    </message>
    <message>
        <source>Вы&amp;ше</source>
        <translation>Жоға&amp;ры</translation>
    </message>
    <message>
        <source>Ни&amp;же</source>
        <translation>Тө&amp;мен</translation>
    </message>
    <message>
        <source>Пр&amp;оверить</source>
        <translation>Те&amp;ксеру</translation>
    </message>
    <message>
        <source>Показать &amp;как ученику</source>
        <translation>Оқу&amp;шы көретіндей көрсету</translation>
    </message>
    <message>
        <source>Установить для т&amp;еста</source>
        <translation>Тестке ор&amp;нату</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Создать</source>
        <translation>&amp;Жасау</translation>
    </message>
    <message>
        <source>&amp;Открыть…</source>
        <translation>&amp;Ашу…</translation>
    </message>
    <message>
        <source>Со&amp;хранить</source>
        <translation>&amp;Сақтау</translation>
    </message>
    <message>
        <source>Сохранить &amp;как…</source>
        <translation>&amp;Басқаша сақтау…</translation>
    </message>
    <message>
        <source>&amp;Печать в PDF…</source>
        <translation>&amp;PDF-ке басып шығару…</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>&amp;Шығу</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>Өң&amp;деу</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Болдырмау</translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation>Қ&amp;айталау</translation>
    </message>
    <message>
        <source>&amp;Список</source>
        <translation>Ті&amp;зім</translation>
    </message>
    <message>
        <source>&amp;Добавить вопрос</source>
        <translation>Сұрақ қ&amp;осу</translation>
    </message>
    <message>
        <source>Переместить &amp;выше</source>
        <translation>&amp;Жоғары жылжыту</translation>
    </message>
    <message>
        <source>Переместить &amp;ниже</source>
        <translation>&amp;Төмен жылжыту</translation>
    </message>
    <message>
        <source>&amp;Тест</source>
        <translation>&amp;Тест</translation>
    </message>
    <message>
        <source>&amp;Проверить</source>
        <translation>&amp;Тексеру</translation>
    </message>
    <message>
        <source>&amp;Установить для теста…</source>
        <translation>Тестке &amp;орнату…</translation>
    </message>
    <message>
        <source>Спр&amp;авка</source>
        <translation>&amp;Анықтама</translation>
    </message>
    <message>
        <source>&amp;Руководство учителя</source>
        <translation>&amp;Мұғалімге арналған нұсқаулық</translation>
    </message>
    <message>
        <source>Тест пока пуст: впишите первый вопрос и ответы к нему.</source>
        <translation>Тест әзірге бос: бірінші сұрақты және оның жауаптарын жазыңыз.</translation>
    </message>
    <message>
        <source>Замечаний нет.</source>
        <translation>Ескертулер жоқ.</translation>
    </message>
    <message numerus="yes">
        <source>Найдено %n замечаний.</source>
        <translation>
            <numerusform>%n ескерту табылды.</numerusform>
            <numerusform>%n ескерту табылды.</numerusform>
        </translation>
    </message>
    <message>
        <source>Здесь появятся замечания к тесту, когда вы начнёте его писать.</source>
        <translation>Тестті жаза бастағаныңызда, мұнда тест бойынша ескертулер шығады.</translation>
    </message>
    <message>
        <source>&amp;Замечания к тесту</source>
        <translation>Тест бойынша &amp;ескертулер</translation>
    </message>
    <message>
        <source>&amp;Замечания к тесту: нет</source>
        <translation>Тест бойынша &amp;ескертулер: жоқ</translation>
    </message>
    <message>
        <source>&amp;Замечания к тесту: %1 (Enter — перейти к месту)</source>
        <translation>Тест бойынша &amp;ескертулер: %1 (Enter — сол жерге өту)</translation>
    </message>
    <message>
        <source>Ответ %1 стал верным и встал первым. Отменить: %2</source>
        <translation>%1-жауап дұрыс болып, бірінші орынға шықты. Болдырмау: %2</translation>
    </message>
    <message>
        <source>Тест нельзя показать: %1.</source>
        <translation>Тестті көрсету мүмкін емес: %1.</translation>
    </message>
    <message>
        <source>Вопрос %1 удалён. Отменить: %2</source>
        <translation>%1-сұрақ жойылды. Болдырмау: %2</translation>
    </message>
    <message>
        <source>Файл сохранится так, что казахские буквы и другие особые знаки не потеряются. Эта версия программы теста его прочитает, а старые её копии покажут вместо них непонятные значки.</source>
        <translation>Файл қазақ әріптері жоғалмайтындай етіп сақталады, басқа ерекше таңбалар да жоғалмайды. Тест бағдарламасының осы нұсқасы оны оқиды, ал оның ескі көшірмелері олардың орнына түсініксіз таңбалар көрсетеді.</translation>
    </message>
    <message>
        <source>Файл сохранится в обычной кодировке для Windows: его прочитает любая копия программы теста.</source>
        <translation>Файл Windows-тың әдеттегі кодтауында сақталады: оны тест бағдарламасының кез келген көшірмесі оқиды.</translation>
    </message>
    <message>
        <source>Кодировка UTF-8 с меткой порядка байтов (BOM), концы строк CR LF.</source>
        <translation>UTF-8 кодтауы, байт ретінің маркерімен (BOM), жол соңдары CR LF.</translation>
    </message>
    <message>
        <source>Кодировка Windows-1251, концы строк CR LF.</source>
        <translation>Windows-1251 кодтауы, жол соңдары CR LF.</translation>
    </message>
    <message>
        <source>Новый тест</source>
        <translation>Жаңа тест</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>Программа теста говорит по-казахски, если вопросы и ответы теста написаны по-казахски, и по-русски во всех других случаях.</source>
        <translation>Тест бағдарламасы тесттің сұрақтары мен жауаптары қазақша жазылса, қазақша сөйлейді, басқа жағдайлардың бәрінде орысша сөйлейді.</translation>
    </message>
    <message>
        <source>&amp;Отменить %1</source>
        <translation>&amp;Болдырмау: %1</translation>
    </message>
    <message>
        <source>&amp;Повторить %1</source>
        <translation>&amp;Қайтару: %1</translation>
    </message>
    <message>
        <source>Язык теста: казахский</source>
        <translation>Тест тілі: қазақша</translation>
    </message>
    <message>
        <source>Язык теста: русский</source>
        <translation>Тест тілі: орысша</translation>
    </message>
</context>
<context>
    <name>ExchangeCommandText</name>
    <message>
        <source>вопрос %1: %2</source>
        <translation>%1-сұрақ: %2</translation>
    </message>
    <message>
        <source>%1: в файле нет ни одного вопроса с выбором одного верного ответа.
</source>
        <translation>%1: файлда бір дұрыс жауабын таңдайтын бірде-бір сұрақ жоқ.
</translation>
    </message>
    <message>
        <source>Записан файл %1: вопросов %2.
</source>
        <translation>%1 файлы жазылды: сұрақтар саны %2.
</translation>
    </message>
    <message>
        <source>%1 — этого текста нет ни в одном вопросе, и в файле %2 его не будет.</source>
        <translation>%1 — бұл мәтін бірде-бір сұрақта жоқ, сондықтан ол %2 файлында болмайды.</translation>
    </message>
    <message>
        <source>Файл %1 не записан: в нём пропал бы текст файла %2, названный выше. Выровняйте строки в редакторе теста или добавьте --drop-unused, чтобы записать файл без него.
</source>
        <translation>%1 файлы жазылмады: онда %2 файлының жоғарыда аталған мәтіні жоғалар еді. Тест редакторында жолдарды түзетіңіз немесе файлды ол мәтінсіз жазу үшін --drop-unused қосыңыз.
</translation>
    </message>
    <message>
        <source>Файл %1 не записан: в тесте нет ни одного вопроса, который можно выгрузить.
</source>
        <translation>%1 файлы жазылмады: тестте файлға шығаруға болатын бірде-бір сұрақ жоқ.
</translation>
    </message>
    <message>
        <source>Записан файл %1 для Moodle (формат %2): вопросов %3.
</source>
        <translation>Moodle үшін %1 файлы жазылды (%2 форматы): сұрақтар саны %3.
</translation>
    </message>
    <message>
        <source>Записан файл %1: тест на бумаге, вопросов %2, и ключ к нему на отдельной странице.
</source>
        <translation>%1 файлы жазылды: қағаздағы тест, сұрақтар саны %2, және бөлек бетте оның жауаптар кілті.
</translation>
    </message>
</context>
<context>
    <name>ExchangeDialogText</name>
    <message>
        <source>…и ещё %1 — в подробностях.</source>
        <translation>…және тағы %1 — толық мәліметтерде.</translation>
    </message>
    <message>
        <source>Для Moodle, формат GIFT (*.gift)</source>
        <translation>Moodle үшін, GIFT форматы (*.gift)</translation>
    </message>
    <message>
        <source>Для Moodle, формат Aiken (*.aiken.txt)</source>
        <translation>Moodle үшін, Aiken форматы (*.aiken.txt)</translation>
    </message>
    <message>
        <source>В файле %1 нет ни одного вопроса с выбором одного верного ответа, а только такие есть в тесте.</source>
        <translation>%1 файлында бір дұрыс жауабын таңдайтын бірде-бір сұрақ жоқ, ал тестте тек осындай сұрақтар болады.</translation>
    </message>
    <message>
        <source>Из файла %1 взяты вопросы: %2. Вот что в нём пропущено и что нужно проверить (номера строк — в том файле):</source>
        <translation>%1 файлынан алынған сұрақтар саны: %2. Төменде — онда не алынбағаны және нені тексеру керектігі (жол нөмірлері — сол файл бойынша):</translation>
    </message>
    <message>
        <source>Файл для Moodle не записан: в тесте нет ни одного готового вопроса.</source>
        <translation>Moodle үшін файл жазылмады: тестте бірде-бір дайын сұрақ жоқ.</translation>
    </message>
    <message>
        <source>Записан файл для Moodle (формат %1), вопросов: %2:
%3

Вот что в него не вошло:</source>
        <translation>Moodle үшін файл жазылды (%1 форматы), сұрақтар саны: %2:
%3

Оған мыналар кірмеді:</translation>
    </message>
    <message>
        <source>Тест.pdf</source>
        <translation>Тест.pdf</translation>
    </message>
    <message>
        <source>Печать в PDF</source>
        <translation>PDF-ке басып шығару</translation>
    </message>
    <message>
        <source>Документы PDF (*.pdf)</source>
        <translation>PDF құжаттары (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ExchangeText</name>
    <message>
        <source>Не удалось записать файл
%1

Причина: %2.</source>
        <translation>Файлды жазу мүмкін болмады
%1

Себебі: %2.</translation>
    </message>
    <message>
        <source>в эту папку нельзя записать файл (%1)</source>
        <translation>бұл қалтаға файл жазуға болмайды (%1)</translation>
    </message>
    <message>
        <source>файл не удалось записать целиком (%1)</source>
        <translation>файлды толық жазу мүмкін болмады (%1)</translation>
    </message>
    <message>
        <source>файл не удалось записать (%1)</source>
        <translation>файлды жазу мүмкін болмады (%1)</translation>
    </message>
</context>
<context>
    <name>ExportText</name>
    <message>
        <source>текст вопроса пуст</source>
        <translation>сұрақ мәтіні бос</translation>
    </message>
    <message>
        <source>верный ответ пуст</source>
        <translation>дұрыс жауап бос</translation>
    </message>
    <message>
        <source>нет ни одного неверного ответа</source>
        <translation>бірде-бір қате жауап жоқ</translation>
    </message>
    <message>
        <source>Вопрос %1 не выгружен: %2.</source>
        <translation>%1-сұрақ файлға кірмеді: %2.</translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Файл не найден:
%1</source>
        <translation>Файл табылмады:
%1</translation>
    </message>
    <message>
        <source>Открыт файл %1.</source>
        <translation>%1 файлы ашылды.</translation>
    </message>
    <message>
        <source>Открыт файл %1. В нём есть текст, который программа теста не прочитает: он показан справа вверху.</source>
        <translation>%1 файлы ашылды. Онда тест бағдарламасы оқымайтын мәтін бар: ол жоғарғы оң жақта көрсетілген.</translation>
    </message>
    <message>
        <source>Тест, установленный для учеников, не открылся: %1. Откройте этот файл («Файл» → «Открыть…»), и редактор покажет, что с ним не так.</source>
        <translation>Оқушыларға орнатылған тест ашылмады: %1. Осы файлды ашыңыз («Файл» → «Ашу…»), сонда редактор онда не дұрыс емес екенін көрсетеді.</translation>
    </message>
    <message>
        <source>Открыт тест, установленный для учеников: %1</source>
        <translation>Оқушыларға орнатылған тест ашылды: %1</translation>
    </message>
    <message>
        <source>Открыт тест, установленный для учеников: %1. В нём есть текст, который программа теста не прочитает: он показан справа вверху.</source>
        <translation>Оқушыларға орнатылған тест ашылды: %1. Онда тест бағдарламасы оқымайтын мәтін бар: ол жоғарғы оң жақта көрсетілген.</translation>
    </message>
    <message>
        <source>Взяты вопросы из файла %1. Сохраните их как тест: «Файл» → «Сохранить как…».</source>
        <translation>%1 файлынан сұрақтар алынды. Оларды тест ретінде сақтаңыз: «Файл» → «Басқаша сақтау…».</translation>
    </message>
    <message>
        <source>Сохранить &amp;без этих строк</source>
        <translation>Бұл жолдарсыз &amp;сақтау</translation>
    </message>
    <message>
        <source>Тест сохранён: %1</source>
        <translation>Тест сақталды: %1</translation>
    </message>
    <message>
        <source>Записать &amp;без этих строк</source>
        <translation>Бұл жолдарсыз &amp;жазу</translation>
    </message>
    <message>
        <source>Записан файл для Moodle: %1</source>
        <translation>Moodle үшін файл жазылды: %1</translation>
    </message>
    <message>
        <source>Тест на бумаге и ключ к нему записаны: %1</source>
        <translation>Қағаздағы тест пен оның жауаптар кілті жазылды: %1</translation>
    </message>
    <message>
        <source>Установить &amp;без этих строк</source>
        <translation>Бұл жолдарсыз &amp;орнату</translation>
    </message>
    <message>
        <source>Строки выровнены. Отменить: %1</source>
        <translation>Жолдар түзетілді. Болдырмау: %1</translation>
    </message>
    <message>
        <source>Тест изменён. Сохранить изменения?</source>
        <translation>Тест өзгертілді. Өзгерістерді сақтайсыз ба?</translation>
    </message>
</context>
<context>
    <name>FileDialogText</name>
    <message>
        <source>Открыть тест</source>
        <translation>Тестті ашу</translation>
    </message>
    <message>
        <source>Файлы теста: .dat, .txt, Moodle (.gift) и без расширения (*.dat *.txt *.gift *.)</source>
        <translation>Тест файлдары: .dat, .txt, Moodle (.gift) және кеңейтімсіз (*.dat *.txt *.gift *.)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>Барлық файлдар (*)</translation>
    </message>
    <message>
        <source>Сохранить тест</source>
        <translation>Тестті сақтау</translation>
    </message>
    <message>
        <source>Файлы теста (*.dat *.txt)</source>
        <translation>Тест файлдары (*.dat *.txt)</translation>
    </message>
    <message>
        <source>Файл %1 уже есть. Заменить его?</source>
        <translation>%1 файлы бұрыннан бар. Оны ауыстырасыз ба?</translation>
    </message>
</context>
<context>
    <name>FillMeter</name>
    <message>
        <source>Сколько места текст займёт в своём поле в окне теста. Больше 100 % — текст не поместится, и ученик увидит его обрезанным.</source>
        <translation>Мәтін тест терезесіндегі өз өрісінде қанша орын алады. 100 %-дан асса, мәтін сыймайды, оқушы оны қиылған күйде көреді.</translation>
    </message>
    <message>
        <source>заполнено %1&#xa0;%</source>
        <translation>%1&#xa0;% толды</translation>
    </message>
</context>
<context>
    <name>GiftText</name>
    <message>
        <source>пояснения к ответам, которые Moodle показывает ученику после ответа</source>
        <translation>Moodle оқушыға жауап бергеннен кейін көрсететін жауаптарға түсініктемелер</translation>
    </message>
    <message>
        <source>общее пояснение к вопросу, которое Moodle показывает после ответа</source>
        <translation>Moodle жауап бергеннен кейін көрсететін сұраққа жалпы түсініктеме</translation>
    </message>
    <message>
        <source>оценки ответов в процентах</source>
        <translation>жауаптардың пайызбен берілген бағалары</translation>
    </message>
    <message>
        <source>картинки</source>
        <translation>суреттер</translation>
    </message>
    <message>
        <source>оформление текста (жирный шрифт, курсив, списки и другое)</source>
        <translation>мәтінді безендіру (жуан қаріп, курсив, тізімдер және т.б.)</translation>
    </message>
    <message>
        <source>вопрос-эссе (ответ своими словами)</source>
        <translation>эссе-сұрақ (өз сөзімен жауап)</translation>
    </message>
    <message>
        <source>вопрос с ответом-числом</source>
        <translation>жауабы сан болатын сұрақ</translation>
    </message>
    <message>
        <source>вопрос на соответствие</source>
        <translation>сәйкестендіру сұрағы</translation>
    </message>
    <message>
        <source>вопрос «верно или неверно»</source>
        <translation>«дұрыс немесе қате» сұрағы</translation>
    </message>
    <message>
        <source>вопрос с кратким ответом</source>
        <translation>қысқа жауапты сұрақ</translation>
    </message>
    <message>
        <source>вопрос с выбором ответа</source>
        <translation>жауап таңдау сұрағы</translation>
    </message>
    <message>
        <source>категория вопросов Moodle «%1» не переносится: все вопросы файла идут в один тест</source>
        <translation>Moodle сұрақтар санаты «%1» көшірілмейді: файлдың барлық сұрақтары бір тестке кіреді</translation>
    </message>
    <message>
        <source>у имени вопроса нет закрывающих «::»; вопрос пропущен (%1)</source>
        <translation>сұрақ атауының соңында жабатын «::» жоқ; сұрақ алынбады (%1)</translation>
    </message>
    <message>
        <source>текст без ответов (описание) пропущен: %1</source>
        <translation>жауапсыз мәтін (сипаттама) алынбады: %1</translation>
    </message>
    <message>
        <source>у ответов нет закрывающей скобки «}»; вопрос пропущен (%1)</source>
        <translation>жауаптардың соңында жабатын «}» жақшасы жоқ; сұрақ алынбады (%1)</translation>
    </message>
    <message>
        <source>%1 пропущен: %2</source>
        <translation>%1 алынбады: %2</translation>
    </message>
    <message>
        <source>вопрос с несколькими верными ответами пропущен: %1</source>
        <translation>бірнеше дұрыс жауабы бар сұрақ алынбады: %1</translation>
    </message>
    <message>
        <source>вопрос без полностью верного ответа пропущен: %1</source>
        <translation>толық дұрыс жауабы жоқ сұрақ алынбады: %1</translation>
    </message>
    <message>
        <source>не вошли: %1.</source>
        <translation>тестке кірмеді: %1.</translation>
    </message>
</context>
<context>
    <name>GuideDialog</name>
    <message>
        <source>Руководство учителя</source>
        <translation>Мұғалімге арналған нұсқаулық</translation>
    </message>
</context>
<context>
    <name>ImportText</name>
    <message>
        <source>«%1»</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>строка %1: %2</source>
        <translation>%1-жол: %2</translation>
    </message>
    <message>
        <source>строка %1, вопрос %2: %3</source>
        <translation>%1-жол, %2-сұрақ: %3</translation>
    </message>
    <message>
        <source>ответов в файле: %1, а в тесте их %2. Допишите неверные ответы в пустые поля.</source>
        <translation>файлдағы жауаптар саны: %1, ал тестте әр сұрақтың %2 жауабы болады. Бос өрістерге қате жауаптарды жазып толықтырыңыз.</translation>
    </message>
    <message>
        <source>ответов в файле: %1, а в тесте их %2. Оставлены верный и первые неверные, не вошли: %3.</source>
        <translation>файлдағы жауаптар саны: %1, ал тестте әр сұрақтың %2 жауабы болады. Дұрыс жауап пен алғашқы қате жауаптар қалдырылды, кірмегендері: %3.</translation>
    </message>
</context>
<context>
    <name>LoadErrorText</name>
    <message>
        <source>Установите тест заново: откройте свою копию теста в редакторе теста и нажмите «Установить для теста».</source>
        <translation>Тестті қайта орнатыңыз: тесттің өз көшірмеңізді тест редакторында ашып, «Тестке орнату» батырмасын басыңыз.</translation>
    </message>
    <message>
        <source>Исправьте первую строку в Блокноте: в её начале должно стоять число вопросов от 1 до %1. Или установите тест заново из редактора теста.</source>
        <translation>Бірінші жолды Блокнотта түзетіңіз: оның басында сұрақтар саны тұруы керек, ең азы 1, ең көбі %1. Немесе тестті тест редакторынан қайта орнатыңыз.</translation>
    </message>
    <message>
        <source>системная ошибка %1</source>
        <translation>жүйелік қате %1</translation>
    </message>
    <message>
        <source>системная ошибка %1 (%2)</source>
        <translation>жүйелік қате %1 (%2)</translation>
    </message>
    <message>
        <source>нет прав на чтение файла</source>
        <translation>файлды оқуға құқық жоқ</translation>
    </message>
    <message>
        <source>слишком много символических ссылок подряд</source>
        <translation>қатарынан тым көп символдық сілтеме</translation>
    </message>
    <message>
        <source>слишком длинный путь</source>
        <translation>файлдың жолы тым ұзын</translation>
    </message>
    <message>
        <source>открыто слишком много файлов</source>
        <translation>тым көп файл ашық тұр</translation>
    </message>
    <message>
        <source>файл сейчас записывает другая программа</source>
        <translation>файлға қазір басқа бағдарлама жазып жатыр</translation>
    </message>
    <message>
        <source>папка</source>
        <translation>қалта</translation>
    </message>
    <message>
        <source>именованный канал</source>
        <translation>атаулы арна</translation>
    </message>
    <message>
        <source>сокет</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>устройство</source>
        <translation>құрылғы</translation>
    </message>
    <message>
        <source>не обычный файл</source>
        <translation>кәдімгі емес файл</translation>
    </message>
    <message>
        <source>Скорее всего, его положили под другой учётной записью. Попросите учителя снова установить тест кнопкой «Установить для теста» в редакторе теста или администратора — дать группе «Пользователи» право на чтение этого файла.</source>
        <translation>Сірә, файлды басқа есептік жазбамен орналастырған. Мұғалімнен тест редакторындағы «Тестке орнату» батырмасымен тестті қайта орнатуды, не әкімшіден «Пользователи» (Пайдаланушылар) тобына осы файлды оқу құқығын беруді сұраңыз.</translation>
    </message>
    <message>
        <source>Дождитесь, пока она закончит, и попробуйте снова.</source>
        <translation>Ол бағдарлама жұмысын аяқтағанша күтіп, қайтадан көріңіз.</translation>
    </message>
    <message>
        <source>Закройте другие программы и попробуйте снова.</source>
        <translation>Басқа бағдарламаларды жауып, қайтадан көріңіз.</translation>
    </message>
    <message>
        <source>Покажите это сообщение тому, кто обслуживает компьютеры.</source>
        <translation>Бұл хабарды компьютерлерге қызмет көрсететін адамға көрсетіңіз.</translation>
    </message>
    <message>
        <source>Не найден файл с вопросами теста:</source>
        <translation>Тесттің сұрақтар файлы табылмады:</translation>
    </message>
    <message>
        <source>Учитель может установить тест: откройте файл теста в программе «Редактор теста» и нажмите «Установить для теста».</source>
        <translation>Тестті мұғалім орната алады: тест файлын «Тест редакторы» бағдарламасында ашып, «Тестке орнату» батырмасын басыңыз.</translation>
    </message>
    <message>
        <source>Не удалось открыть файл с вопросами теста:</source>
        <translation>Тесттің сұрақтар файлын ашу мүмкін болмады:</translation>
    </message>
    <message>
        <source>Причина: %1.
%2</source>
        <translation>Себебі: %1.
%2</translation>
    </message>
    <message>
        <source>Вместо файла с вопросами теста по этому пути находится %1:</source>
        <translation>Бұл жолда тесттің сұрақтар файлы емес, %1 тұр:</translation>
    </message>
    <message>
        <source>Переименуйте или удалите то, что там лежит, и установите тест заново из редактора теста кнопкой «Установить для теста».</source>
        <translation>Ондағы нәрсенің атын өзгертіңіз немесе оны жойыңыз, содан кейін тестті тест редакторынан «Тестке орнату» батырмасымен қайта орнатыңыз.</translation>
    </message>
    <message>
        <source>Файл с вопросами теста пуст:</source>
        <translation>Тесттің сұрақтар файлы бос:</translation>
    </message>
    <message>
        <source>В начале файла с вопросами теста стоит «%1», а не число вопросов:</source>
        <translation>Тесттің сұрақтар файлының басында сұрақтар саны емес, «%1» тұр:</translation>
    </message>
    <message>
        <source>В файле с вопросами теста указано неверное число вопросов «%1»:</source>
        <translation>Тесттің сұрақтар файлындағы «%1» деген сұрақтар саны дұрыс емес:</translation>
    </message>
    <message>
        <source>Файл с вопросами теста сохранён в кодировке UTF-16 (%1) без метки в начале, и программа не может его прочитать:</source>
        <translation>Тесттің сұрақтар файлы басында белгісі жоқ UTF-16 (%1) кодтауында сақталған, сондықтан бағдарлама оны оқи алмайды:</translation>
    </message>
    <message>
        <source>Откройте файл в Блокноте, выберите «Файл» → «Сохранить как», в списке «Кодировка» выберите «UTF-8» и сохраните файл.</source>
        <translation>Файлды Блокнотта ашыңыз, «Файл» → «Басқаша сақтау» пәрменін таңдаңыз, «Кодтау» тізімінен «UTF-8» таңдап, файлды сақтаңыз.</translation>
    </message>
    <message>
        <source>В файле с вопросами теста сдвинуты строки:</source>
        <translation>Тесттің сұрақтар файлында жолдар ығысқан:</translation>
    </message>
    <message>
        <source>В строке %1 должна быть пустая строка между вопросами, а стоит текст; похоже, в вопросе %2 пропущена строка, и ответы учеников проверялись бы не по тем ответам. Откройте файл в редакторе теста: он покажет, где сдвиг.</source>
        <translation>%1-жолда сұрақтар арасындағы бос жол тұруы керек, ал онда мәтін тұр; сірә, %2-сұрақта бір жол түсіп қалған, сондықтан оқушылардың жауаптары басқа жауаптармен салыстырылып тексерілер еді. Файлды тест редакторында ашыңыз: ол жолдардың қай жерде ығысқанын көрсетеді.</translation>
    </message>
    <message>
        <source>Эта сборка Qt не умеет читать кодировку Windows-1251, поэтому вопросы теста нельзя показать:</source>
        <translation>Qt-тің бұл жинағы Windows-1251 кодтауын оқи алмайды, сондықтан тест сұрақтарын көрсету мүмкін емес:</translation>
    </message>
    <message>
        <source>Нужна библиотека Qt с поддержкой кодировки Windows-1251 (сборка с ICU).</source>
        <translation>Windows-1251 кодтауын қолдайтын Qt кітапханасы керек (ICU бар жинақ).</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Тестовая программа </source>
        <translation>Тест бағдарламасы </translation>
    </message>
    <message>
        <source>Тестирование</source>
        <translation>Тестілеу</translation>
    </message>
    <message>
        <source>по истории Казахстана</source>
        <translation>Қазақстан тарихынан</translation>
    </message>
    <message>
        <source>Ответ %1</source>
        <translation>Жауап %1</translation>
    </message>
    <message>
        <source>Результат тестирования</source>
        <translation>Тестілеу нәтижесі</translation>
    </message>
    <message>
        <source>Количество</source>
        <translation>Жауаптар саны</translation>
    </message>
    <message>
        <source>неправильных ответов:</source>
        <translation>қате жауаптар:</translation>
    </message>
    <message>
        <source>правильных ответов:</source>
        <translation>дұрыс жауаптар:</translation>
    </message>
    <message>
        <source>Оценка :</source>
        <translation>Баға :</translation>
    </message>
    <message>
        <source>Правильные ответы</source>
        <translation>Дұрыс жауаптар</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Шығу</translation>
    </message>
    <message>
        <source>Вопрос</source>
        <translation>Сұрақ</translation>
    </message>
    <message>
        <source>Правильно</source>
        <translation>Дұрыс</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Қате</translation>
    </message>
    <message>
        <source>Ответ %1: %2</source>
        <translation>Жауап %1: %2</translation>
    </message>
    <message>
        <source>Вопрос %1 из %2</source>
        <translation>Сұрақ %1 / %2</translation>
    </message>
    <message>
        <source>Вопрос: %1</source>
        <translation>Сұрақ: %1</translation>
    </message>
    <message>
        <source>Правильный ответ: %1</source>
        <translation>Дұрыс жауап: %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Оценка: </source>
        <translation>Баға: </translation>
    </message>
    <message>
        <source>Результат: </source>
        <translation>Нәтиже: </translation>
    </message>
    <message>
        <source>Тест закончен</source>
        <translation>Тест аяқталды</translation>
    </message>
    <message>
        <source>Правильных ответов: </source>
        <translation>Дұрыс жауаптар: </translation>
    </message>
    <message>
        <source>Неправильных ответов: </source>
        <translation>Қате жауаптар: </translation>
    </message>
</context>
<context>
    <name>PaperText</name>
    <message>
        <source>— %1 —</source>
        <translation>— %1 —</translation>
    </message>
    <message>
        <source>Тест по истории Казахстана</source>
        <translation>Қазақстан тарихы бойынша тест</translation>
    </message>
    <message>
        <source>Фамилия и имя:</source>
        <translation>Аты-жөні:</translation>
    </message>
    <message>
        <source>Класс:</source>
        <translation>Сыныбы:</translation>
    </message>
    <message>
        <source>Дата:</source>
        <translation>Күні:</translation>
    </message>
    <message>
        <source>В каждом вопросе один верный ответ. Обведите его букву.</source>
        <translation>Әр сұрақтың бір ғана дұрыс жауабы бар. Оның әрпін дөңгелектеп қойыңыз.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1)</source>
        <translation>%1)</translation>
    </message>
    <message>
        <source>Ключ к тесту</source>
        <translation>Жауаптар кілті</translation>
    </message>
    <message>
        <source>Для учителя: ученикам не раздавать.</source>
        <translation>Мұғалімге арналған: оқушыларға таратылмайды.</translation>
    </message>
    <message>
        <source>Редактор теста</source>
        <translation>Тест редакторы</translation>
    </message>
</context>
<context>
    <name>ProblemList</name>
    <message>
        <source>Из файла %1, %2</source>
        <translation>%1 файлынан, %2</translation>
    </message>
    <message>
        <source>Замечаний нет.</source>
        <translation>Ескертулер жоқ.</translation>
    </message>
</context>
<context>
    <name>QuestionCommandText</name>
    <message>
        <source>добавление вопроса %1</source>
        <translation>%1-сұрақты қосу</translation>
    </message>
    <message>
        <source>удаление вопроса %1</source>
        <translation>%1-сұрақты жою</translation>
    </message>
    <message>
        <source>перемещение вопроса %1 на место %2</source>
        <translation>%1-сұрақты %2-орынға жылжыту</translation>
    </message>
    <message>
        <source>правку вопроса %1</source>
        <translation>%1-сұрақты өңдеу</translation>
    </message>
    <message>
        <source>выравнивание строк файла</source>
        <translation>файл жолдарын түзету</translation>
    </message>
    <message>
        <source>выбор верного ответа в вопросе %1</source>
        <translation>%1-сұрақта дұрыс жауапты таңдау</translation>
    </message>
</context>
<context>
    <name>QuestionForm</name>
    <message>
        <source>&amp;Вопрос:</source>
        <translation>&amp;Сұрақ:</translation>
    </message>
    <message>
        <source>По&amp;метка:</source>
        <translation>&amp;Белгі:</translation>
    </message>
    <message>
        <source>Для себя: источник, тема, класс. Ученики её не видят.</source>
        <translation>Өзіңіз үшін: дереккөз, тақырып, сынып. Оқушылар оны көрмейді.</translation>
    </message>
    <message>
        <source>В файле теста пометка — вторая строка вопроса, сразу после его текста.</source>
        <translation>Тест файлында белгі — сұрақтың екінші жолы, сұрақ мәтінінен кейін бірден тұрады.</translation>
    </message>
    <message>
        <source>Верный ответ (&amp;1):</source>
        <translation>Дұрыс жауап (&amp;1):</translation>
    </message>
    <message>
        <source>Ученик увидит ответы в случайном порядке, под буквами A–E. Чтобы верным стал другой ответ, отметьте «верный» рядом с ним.</source>
        <translation>Оқушы жауаптарды A–E әріптерінің астында кездейсоқ ретпен көреді. Басқа жауап дұрыс болуы үшін оның жанындағы «дұрыс» дегенді таңдаңыз.</translation>
    </message>
    <message>
        <source>Отмеченный ответ встанет сюда, а остальные сохранят свой порядок: в файле теста верный ответ всегда первый.</source>
        <translation>Таңдалған жауап осы орынға келеді, ал қалғандары өз ретін сақтайды: тест файлында дұрыс жауап әрдайым бірінші тұрады.</translation>
    </message>
    <message>
        <source>Ответ &amp;%1:</source>
        <translation>&amp;%1-жауап:</translation>
    </message>
    <message>
        <source>Этих знаков нет в кодировке Windows-1251, обычной для русского текста: файл сохранится в кодировке UTF-8 с меткой порядка байтов (BOM).</source>
        <translation>Бұл таңбалар орыс мәтініне әдеттегі Windows-1251 кодтауында жоқ: файл UTF-8 кодтауында, байт ретінің маркерімен (BOM) сақталады.</translation>
    </message>
    <message>
        <source>Вопрос</source>
        <translation>Сұрақ</translation>
    </message>
    <message>
        <source>Пометка</source>
        <translation>Белгі</translation>
    </message>
    <message>
        <source>Верный ответ</source>
        <translation>Дұрыс жауап</translation>
    </message>
    <message>
        <source>Ответ %1</source>
        <translation>%1-жауап</translation>
    </message>
    <message>
        <source>«&amp;&amp;» → «&amp;&amp;&amp;&amp;»</source>
        <translation>«&amp;&amp;» → «&amp;&amp;&amp;&amp;»</translation>
    </message>
    <message>
        <source>Заменить каждый одиночный «&amp;&amp;» на «&amp;&amp;&amp;&amp;», чтобы ученик увидел знак «&amp;&amp;»</source>
        <translation>Әрбір жалғыз «&amp;&amp;» таңбасын «&amp;&amp;&amp;&amp;» етіп ауыстыру, сонда оқушы «&amp;&amp;» таңбасын көреді</translation>
    </message>
    <message>
        <source>Показать знак «&amp;» в тексте</source>
        <translation>Мәтінде «&amp;» таңбасын көрсету</translation>
    </message>
    <message>
        <source>верный</source>
        <translation>дұрыс</translation>
    </message>
    <message>
        <source>Этот ответ верный</source>
        <translation>Бұл жауап дұрыс</translation>
    </message>
    <message>
        <source>Ответ 1 верный</source>
        <translation>1-жауап дұрыс</translation>
    </message>
    <message>
        <source>Сделать этот ответ верным: он станет первым, остальные сохранят свой порядок</source>
        <translation>Бұл жауапты дұрыс ету: ол бірінші орынға шығады, қалғандары өз ретін сақтайды</translation>
    </message>
    <message>
        <source>Сделать ответ %1 верным</source>
        <translation>%1-жауапты дұрыс ету</translation>
    </message>
    <message>
        <source>Вопрос %1 из %2</source>
        <translation>%1-сұрақ (барлығы %2)</translation>
    </message>
    <message>
        <source>Вопросов нет: добавьте вопрос.</source>
        <translation>Сұрақтар жоқ: сұрақ қосыңыз.</translation>
    </message>
    <message>
        <source>Казахские буквы или другие особые знаки в поле %1: %2. Файл сохранится так, что они не потеряются.</source>
        <translation>%1 өрісінде қазақ әріптері немесе басқа ерекше таңбалар бар: %2. Файл олар жоғалмайтындай етіп сақталады.</translation>
    </message>
    <message>
        <source>Казахские буквы или другие особые знаки в полях %1: %2. Файл сохранится так, что они не потеряются.</source>
        <translation>%1 өрістерінде қазақ әріптері немесе басқа ерекше таңбалар бар: %2. Файл олар жоғалмайтындай етіп сақталады.</translation>
    </message>
</context>
<context>
    <name>RealignDialog</name>
    <message>
        <source>Перед строкой %1 файла будет вставлена пустая строка: там, похоже, пропущена строка, и все вопросы после неё сдвинуты.</source>
        <translation>Файлдың %1-жолының алдына бос жол қойылады: сол жерде бір жол түсіп қалған сияқты, сондықтан одан кейінгі барлық сұрақтар жылжып кеткен.</translation>
    </message>
    <message>
        <source>Перед строками файла %1 будет вставлено по пустой строке: там, похоже, пропущены строки, и все вопросы после них сдвинуты.</source>
        <translation>Файлдың %1 жолдарының әрқайсысының алдына бір бос жолдан қойылады: сол жерлерде жолдар түсіп қалған сияқты, сондықтан олардан кейінгі барлық сұрақтар жылжып кеткен.</translation>
    </message>
    <message numerus="yes">
        <source>В первой строке файла указано %n вопросов, а в файле их больше: тест возьмёт все.</source>
        <translation>
            <numerusform>Файлдың бірінші жолында %n сұрақ деп көрсетілген, ал файлда олар көбірек: тест бәрін алады.</numerusform>
            <numerusform>Файлдың бірінші жолында %n сұрақ деп көрсетілген, ал файлда олар көбірек: тест бәрін алады.</numerusform>
        </translation>
    </message>
    <message>
        <source>Правки, сделанные после открытия файла, заменит выровненный тест; вернуть их можно командой «Отменить».</source>
        <translation>Файл ашылғаннан кейін енгізілген өзгерістердің орнына түзетілген тест келеді; оларды «Болдырмау» командасымен қайтаруға болады.</translation>
    </message>
    <message>
        <source>Так будет выглядеть тест (вопросы, которые изменятся, отмечены «●»):</source>
        <translation>Тест былай болады (өзгеретін сұрақтардың алдында «●» тұр):</translation>
    </message>
    <message>
        <source>%1 Вопрос %2: %3</source>
        <translation>%1 %2-сұрақ: %3</translation>
    </message>
    <message>
        <source>    Пометка: %1</source>
        <translation>    Белгі: %1</translation>
    </message>
    <message>
        <source>    Ответ 1 (верный): %1</source>
        <translation>    1-жауап (дұрыс): %1</translation>
    </message>
    <message>
        <source>    Ответ %1: %2</source>
        <translation>    %1-жауап: %2</translation>
    </message>
    <message>
        <source>Останется непрочитанным:</source>
        <translation>Оқылмай қалады:</translation>
    </message>
    <message>
        <source>&amp;Выровнять</source>
        <translation>&amp;Түзету</translation>
    </message>
</context>
<context>
    <name>TestDocument</name>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>(пустой вопрос)</source>
        <translation>(бос сұрақ)</translation>
    </message>
</context>
<context>
    <name>TestFileText</name>
    <message>
        <source>Не удалось сохранить тест в файл:
%1

Причина: %2.</source>
        <translation>Тестті файлға сақтау мүмкін болмады:
%1

Себебі: %2.</translation>
    </message>
    <message>
        <source>
Прежний файл остался без изменений.</source>
        <translation>
Бұрынғы файл өзгеріссіз қалды.</translation>
    </message>
    <message>
        <source>в тесте нет ни одного вопроса</source>
        <translation>тестте бірде-бір сұрақ жоқ</translation>
    </message>
    <message>
        <source>в тесте больше %1 вопросов (сейчас их %2), а программа теста читает не больше %1; удалите лишние</source>
        <translation>тестте %1 сұрақтан көп (қазір %2), ал тест бағдарламасы %1 сұрақтан артық оқымайды; артығын өшіріңіз</translation>
    </message>
    <message>
        <source>в вопросе %1 стоит невидимый служебный знак, который нельзя записать в файл теста; удалите его (редактор показывает, где он)</source>
        <translation>%1-сұрақта тест файлына жазуға болмайтын көрінбейтін қызметтік таңба тұр; оны өшіріңіз (редактор оның қайда екенін көрсетеді)</translation>
    </message>
    <message>
        <source>в тексте есть знак, который нельзя записать ни в одной кодировке</source>
        <translation>мәтінде ешбір кодтауда жазуға болмайтын таңба бар</translation>
    </message>
    <message>
        <source>программа теста сейчас открыта и держит этот файл; закройте её и сохраните тест снова</source>
        <translation>тест бағдарламасы қазір ашық және бұл файлды ұстап тұр; оны жауып, тестті қайта сақтаңыз</translation>
    </message>
    <message>
        <source>файл защищён от записи; сохраните тест в другой файл командой «Файл» → «Сохранить как…»</source>
        <translation>файл жазудан қорғалған; тестті «Файл» → «Басқаша сақтау…» командасымен басқа файлға сақтаңыз</translation>
    </message>
    <message>
        <source>в папке %1 нельзя создать файл: нет прав на запись в неё, или её нет</source>
        <translation>%1 қалтасында файл жасауға болмайды: оған жазу құқығы жоқ немесе ондай қалта жоқ</translation>
    </message>
    <message>
        <source>файл не удалось записать целиком (нет места на диске?)</source>
        <translation>файлды толық жазу мүмкін болмады (дискіде орын жоқ па?)</translation>
    </message>
    <message>
        <source>новый файл не удалось поставить на место прежнего: прежний занят другой программой или принадлежит другому пользователю</source>
        <translation>жаңа файлды бұрынғысының орнына қою мүмкін болмады: бұрынғы файлды басқа бағдарлама пайдаланып тұр немесе ол басқа пайдаланушыға тиесілі</translation>
    </message>
</context>
<context>
    <name>UnusedLineText</name>
    <message>
        <source>Строка %1, после вопроса %2: «%3»</source>
        <translation>%1-жол, %2-сұрақтан кейін: «%3»</translation>
    </message>
    <message>
        <source>Строка %1, после последнего вопроса: «%2»</source>
        <translation>%1-жол, соңғы сұрақтан кейін: «%2»</translation>
    </message>
    <message>
        <source>Строка %1, после знака конца файла (Ctrl+Z): «%2»</source>
        <translation>%1-жол, файл соңы таңбасынан (Ctrl+Z) кейін: «%2»</translation>
    </message>
</context>
<context>
    <name>UnusedLinesPanel</name>
    <message>
        <source>Текст, который программа теста &amp;не прочитает (Enter — перейти к вопросу):</source>
        <translation>Тест бағдар&amp;ламасы оқымайтын мәтін (Enter — сұраққа өту):</translation>
    </message>
    <message>
        <source>Вы&amp;ровнять…</source>
        <translation>Түзет&amp;у…</translation>
    </message>
    <message>
        <source>Вставить пропущенные строки, чтобы этот текст вошёл в вопросы. Сначала будет показано, что получится.</source>
        <translation>Бұл мәтін сұрақтарға кіруі үшін түсіп қалған жолдарды қою. Алдымен не шығатыны көрсетіледі.</translation>
    </message>
    <message>
        <source>Здесь должна быть пустая строка между вопросами. Похоже, в вопросе выше пропущена строка (чаще всего пустая вторая, для пометки), и все вопросы ниже сдвинуты. При сохранении эта строка пропадёт.</source>
        <translation>Мұнда сұрақтардың арасындағы бос жол болуы керек. Жоғарыдағы сұрақта бір жол түсіп қалған сияқты (көбінесе белгіге арналған бос екінші жол), сондықтан төмендегі барлық сұрақтар жылжып кеткен. Сақтаған кезде бұл жол жоғалады.</translation>
    </message>
    <message>
        <source>Программа теста сюда не доходит. При сохранении эта строка пропадёт.</source>
        <translation>Тест бағдарламасы бұл жерге дейін оқымайды. Сақтаған кезде бұл жол жоғалады.</translation>
    </message>
    <message>
        <source>Строка %1, после числа вопросов: «%2» — программа теста это не читает, редактор сохранит как есть</source>
        <translation>%1-жол, сұрақтар санынан кейін: «%2» — тест бағдарламасы мұны оқымайды, редактор оны сол күйінде сақтайды</translation>
    </message>
    <message>
        <source>Строка %1: файл кончается посреди вопроса %2 или раньше — строки, которых в файле нет, ученик увидит пустыми</source>
        <translation>%1-жол: файл %2-сұрақтың ортасында немесе одан ертерек бітеді — файлда жоқ жолдарды оқушы бос күйінде көреді</translation>
    </message>
    <message>
        <source>Допишите недостающие ответы или удалите лишние вопросы; число вопросов в первой строке редактор запишет сам.</source>
        <translation>Жетпейтін жауаптарды жазып толтырыңыз немесе артық сұрақтарды жойыңыз; бірінші жолдағы сұрақтар санын редактор өзі жазады.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Редактор теста</source>
        <translation>Тест редакторы</translation>
    </message>
    <message>
        <source>История Казахстана</source>
        <translation>Қазақстан тарихы</translation>
    </message>
</context>
</TS>
