<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- The programs' words in Kazakh; the code writes them in Russian. Terms: glossary.md. -->
<!DOCTYPE TS>
<TS version="2.1" language="kk" sourcelanguage="ru">
<context>
    <name>AikenText</name>
    <message>
        <source>в строке ANSWER несколько букв, а в тесте у вопроса один верный ответ; вопрос пропущен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в строке ANSWER не указана буква верного ответа; вопрос пропущен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>строка ANSWER без вопроса перед ней пропущена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в строке ANSWER буква %1, а ответа с такой буквой нет; вопрос пропущен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>у вопроса нет строки ANSWER с буквой верного ответа; вопрос пропущен (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вопросы (%1) начинаются так же, как строки ответов в формате Aiken («A. », «B) » латинскими буквами или «ANSWER:»): Moodle примет такой вопрос за ответ и не возьмёт его. Сохраните тест для Moodle в формате GIFT (файл .gift) или начните эти вопросы иначе.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пометки к вопросам (%1) в формат Aiken не входят: в файле их нет.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Надпись в первой строке файла («%1») в формат Aiken не входит.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckText</name>
    <message>
        <source>текст вопроса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пометка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пустая строка после него</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ответ %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В начале текста стоит невидимый служебный знак, который нельзя записать в файл теста. Удалите его.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В тексте после «%1» стоит невидимый служебный знак, который нельзя записать в файл теста. Удалите его.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вопрос пуст. Впишите его текст.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ответ пуст. Впишите его текст.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Знака «&amp;» ученик не увидит: вместо него будет подчёркнута следующая буква. Чтобы показать «&amp;», напишите «&amp;&amp;».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текст не помещается в поле вопроса в окне теста и будет обрезан сверху и снизу. Сократите его.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текст не помещается в поле ответа в окне теста и будет обрезан. Сократите его.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ответ ссылается на другие ответы или на своё место («%1»), а на экране ответы стоят в другом порядке. Напишите ответ, понятный сам по себе.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Казахские буквы или другие особые знаки: %1. Файл сохранится так, что они не потеряются.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Вопрос лишний. В тесте может быть не больше %n вопросов: удалите лишние.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Ответ совпадает с ответом %1: ученик не сможет их различить.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В тесте нет ни одного вопроса.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Есть казахские буквы или другие особые знаки: %1. Файл сохранится так, что они не потеряются: эта версия программы теста его прочитает, а старые её копии покажут вместо них непонятные значки.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В строке после вопроса, которая должна быть пустой, есть текст. Похоже, в этом вопросе или перед ним строк больше или меньше восьми (часто пропущена вторая строка, пометка, даже пустая), и все следующие вопросы сдвинуты.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>После последнего вопроса, который читает программа, в файле есть ещё текст. Число вопросов в первой строке (%1) меньше, чем вопросов в файле: остальные ученик не увидит.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тест</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>После вопроса %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вопрос %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>предупреждение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>примечание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2: Файл не найден.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Первая строка</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Указано %n вопросов, в файле %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Вопросы, которых в файле нет, ученик увидит пустыми: исправьте число или допишите их.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ученик увидит только первые: исправьте число, если нужны все.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вопрос %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл кончается посреди вопроса: его недостающие строки ученик увидит пустыми.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>После вопроса %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Здесь в файле стоит знак конца файла (Ctrl+Z): дальше программа теста не читает, а в файле есть ещё текст.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строка %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2: В файле вопросов Moodle нет ни одного вопроса, который редактор мог бы взять.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: файл вопросов Moodle, редактор возьмёт из него вопросов: %2; ошибок: %3, других замечаний: %4.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: вопросов %2, кодировка %3; ошибок: %4, других замечаний: %5.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — этого текста нет ни в одном вопросе, и в файле %2 его не будет.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Файл %1 не записан: в нём пропал бы текст из %n строк файла %2, названных выше. Выровняйте строки в редакторе теста («Выровнять») или добавьте --drop-unused, чтобы записать файл без них.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Файл %1 не записан: без этих строк в тесте остались бы ошибки, названные выше, и ученики получили бы неверные оценки. Скорее всего, строки вопросов в файле %2 сдвинуты: выровняйте их в редакторе теста («Выровнять»).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записан файл %1: вопросов %2, кодировка %3, концы строк CR LF.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-8 с меткой порядка байтов</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CorrectAnswersWindow</name>
    <message>
        <source>Правильные ответы.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Правильные ответы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogText</name>
    <message>
        <source>Программа теста сейчас открыта и держит файл с вопросами:
%1

Закройте её и установите тест снова.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Редактор теста</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В файле есть текст, которого нет ни в одном вопросе: программа теста его не читает, и в записанном файле его не будет.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>…и ещё %n строк, все они в «Подробностях».</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>«Выровнять» вставит пропущенные строки, и этот текст войдёт в вопросы; сначала вы увидите, что получится.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выровнять строки так, чтобы этот текст вошёл в вопросы, не получается: перенесите нужное в вопросы сами или запишите файл без этих строк.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Выровнять…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В тесте есть ошибки (их покажет кнопка «Проверить»), и ученики их увидят. Всё равно установить тест?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программа теста уже берёт вопросы из файла
%1

Заменить его этим тестом?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Что сделать: нужны права администратора. Либо запустите редактор от имени администратора (в Windows: щёлкните значок редактора правой кнопкой мыши и выберите «Запуск от имени администратора») и снова нажмите «Установить для теста». Либо сохраните тест в свою папку («Файл» → «Сохранить как…») и скопируйте файл в папку %1 от имени администратора (в Linux: sudo cp ФАЙЛ %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тест установлен:
%1

Программа теста покажет его при следующем запуске.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Читать файл теста могут все пользователи этого компьютера: и ученики, которые входят под своими именами.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Но дать всем пользователям компьютера право читать файл не удалось (%1). Ученики, которые входят под своими именами, увидят ошибку «нет права на чтение». Администратор может дать это право командой
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Вопрос&amp;ы теста:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Удалить вопрос</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Добавить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Удалить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вы&amp;ше</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ни&amp;же</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пр&amp;оверить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать &amp;как ученику</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установить для т&amp;еста</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Создать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Открыть…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Со&amp;хранить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить &amp;как…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Печать в PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Список</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Добавить вопрос</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Переместить &amp;выше</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Переместить &amp;ниже</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Тест</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Проверить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Установить для теста…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Спр&amp;авка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Руководство учителя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тест пока пуст: впишите первый вопрос и ответы к нему.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Замечаний нет.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Найдено %n замечаний.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Здесь появятся замечания к тесту, когда вы начнёте его писать.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Замечания к тесту</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Замечания к тесту: нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Замечания к тесту: %1 (Enter — перейти к месту)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ответ %1 стал верным и встал первым. Отменить: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тест нельзя показать: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вопрос %1 удалён. Отменить: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл сохранится так, что казахские буквы и другие особые знаки не потеряются. Эта версия программы теста его прочитает, а старые её копии покажут вместо них непонятные значки.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл сохранится в обычной кодировке для Windows: его прочитает любая копия программы теста.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кодировка UTF-8 с меткой порядка байтов (BOM), концы строк CR LF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кодировка Windows-1251, концы строк CR LF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новый тест</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExchangeCommandText</name>
    <message>
        <source>вопрос %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: в файле нет ни одного вопроса с выбором одного верного ответа.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записан файл %1: вопросов %2.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — этого текста нет ни в одном вопросе, и в файле %2 его не будет.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл %1 не записан: в нём пропал бы текст файла %2, названный выше. Выровняйте строки в редакторе теста или добавьте --drop-unused, чтобы записать файл без него.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл %1 не записан: в тесте нет ни одного вопроса, который можно выгрузить.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записан файл %1 для Moodle (формат %2): вопросов %3.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записан файл %1: тест на бумаге, вопросов %2, и ключ к нему на отдельной странице.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExchangeDialogText</name>
    <message>
        <source>…и ещё %1 — в подробностях.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Для Moodle, формат GIFT (*.gift)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Для Moodle, формат Aiken (*.aiken.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В файле %1 нет ни одного вопроса с выбором одного верного ответа, а только такие есть в тесте.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Из файла %1 взяты вопросы: %2. Вот что в нём пропущено и что нужно проверить (номера строк — в том файле):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл для Moodle не записан: в тесте нет ни одного готового вопроса.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записан файл для Moodle (формат %1), вопросов: %2:
%3

Вот что в него не вошло:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тест.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать в PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Документы PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExchangeText</name>
    <message>
        <source>Не удалось записать файл
%1

Причина: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в эту папку нельзя записать файл (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл не удалось записать целиком (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл не удалось записать (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportText</name>
    <message>
        <source>текст вопроса пуст</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>верный ответ пуст</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет ни одного неверного ответа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вопрос %1 не выгружен: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Файл не найден:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыт файл %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыт файл %1. В нём есть текст, который программа теста не прочитает: он показан справа вверху.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тест, установленный для учеников, не открылся: %1. Откройте этот файл («Файл» → «Открыть…»), и редактор покажет, что с ним не так.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыт тест, установленный для учеников: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыт тест, установленный для учеников: %1. В нём есть текст, который программа теста не прочитает: он показан справа вверху.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Взяты вопросы из файла %1. Сохраните их как тест: «Файл» → «Сохранить как…».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить &amp;без этих строк</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тест сохранён: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записать &amp;без этих строк</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записан файл для Moodle: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тест на бумаге и ключ к нему записаны: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установить &amp;без этих строк</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строки выровнены. Отменить: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тест изменён. Сохранить изменения?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDialogText</name>
    <message>
        <source>Открыть тест</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлы теста: .dat, .txt, Moodle (.gift) и без расширения (*.dat *.txt *.gift *.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить тест</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлы теста (*.dat *.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл %1 уже есть. Заменить его?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FillMeter</name>
    <message>
        <source>Сколько места текст займёт в своём поле в окне теста. Больше 100 % — текст не поместится, и ученик увидит его обрезанным.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>заполнено %1&#xa0;%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GiftText</name>
    <message>
        <source>пояснения к ответам, которые Moodle показывает ученику после ответа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>общее пояснение к вопросу, которое Moodle показывает после ответа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>оценки ответов в процентах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>картинки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>оформление текста (жирный шрифт, курсив, списки и другое)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вопрос-эссе (ответ своими словами)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вопрос с ответом-числом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вопрос на соответствие</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вопрос «верно или неверно»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вопрос с кратким ответом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вопрос с выбором ответа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>категория вопросов Moodle «%1» не переносится: все вопросы файла идут в один тест</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>у имени вопроса нет закрывающих «::»; вопрос пропущен (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>текст без ответов (описание) пропущен: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>у ответов нет закрывающей скобки «}»; вопрос пропущен (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 пропущен: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вопрос с несколькими верными ответами пропущен: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вопрос без полностью верного ответа пропущен: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не вошли: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuideDialog</name>
    <message>
        <source>Руководство учителя</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportText</name>
    <message>
        <source>«%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>строка %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>строка %1, вопрос %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ответов в файле: %1, а в тесте их %2. Допишите неверные ответы в пустые поля.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ответов в файле: %1, а в тесте их %2. Оставлены верный и первые неверные, не вошли: %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadErrorText</name>
    <message>
        <source>Установите тест заново: откройте свою копию теста в редакторе теста и нажмите «Установить для теста».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Исправьте первую строку в Блокноте: в её начале должно стоять число вопросов от 1 до %1. Или установите тест заново из редактора теста.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>системная ошибка %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>системная ошибка %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет прав на чтение файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>слишком много символических ссылок подряд</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>слишком длинный путь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>открыто слишком много файлов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл сейчас записывает другая программа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>папка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>именованный канал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сокет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>устройство</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не обычный файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорее всего, его положили под другой учётной записью. Попросите учителя снова установить тест кнопкой «Установить для теста» в редакторе теста или администратора — дать группе «Пользователи» право на чтение этого файла.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дождитесь, пока она закончит, и попробуйте снова.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закройте другие программы и попробуйте снова.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Покажите это сообщение тому, кто обслуживает компьютеры.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не найден файл с вопросами теста:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Учитель может установить тест: откройте файл теста в программе «Редактор теста» и нажмите «Установить для теста».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось открыть файл с вопросами теста:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Причина: %1.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вместо файла с вопросами теста по этому пути находится %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Переименуйте или удалите то, что там лежит, и установите тест заново из редактора теста кнопкой «Установить для теста».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл с вопросами теста пуст:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В начале файла с вопросами теста стоит «%1», а не число вопросов:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В файле с вопросами теста указано неверное число вопросов «%1»:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл с вопросами теста сохранён в кодировке UTF-16 (%1) без метки в начале, и программа не может его прочитать:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Откройте файл в Блокноте, выберите «Файл» → «Сохранить как», в списке «Кодировка» выберите «UTF-8» и сохраните файл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В файле с вопросами теста сдвинуты строки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В строке %1 должна быть пустая строка между вопросами, а стоит текст; похоже, в вопросе %2 пропущена строка, и ответы учеников проверялись бы не по тем ответам. Откройте файл в редакторе теста: он покажет, где сдвиг.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Эта сборка Qt не умеет читать кодировку Windows-1251, поэтому вопросы теста нельзя показать:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нужна библиотека Qt с поддержкой кодировки Windows-1251 (сборка с ICU).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Тестовая программа </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тестирование</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по истории Казахстана</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ответ %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результат тестирования</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неправильных ответов:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>правильных ответов:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Оценка :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Правильные ответы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вопрос</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Правильно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ответ %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вопрос %1 из %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вопрос: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Правильный ответ: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Оценка: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результат: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тест закончен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Правильных ответов: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неправильных ответов: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaperText</name>
    <message>
        <source>— %1 —</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тест по истории Казахстана</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фамилия и имя:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Класс:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В каждом вопросе один верный ответ. Обведите его букву.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ключ к тесту</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Для учителя: ученикам не раздавать.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Редактор теста</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProblemList</name>
    <message>
        <source>Из файла %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Замечаний нет.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestionCommandText</name>
    <message>
        <source>добавление вопроса %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>удаление вопроса %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>перемещение вопроса %1 на место %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>правку вопроса %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>выравнивание строк файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>выбор верного ответа в вопросе %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestionForm</name>
    <message>
        <source>&amp;Вопрос:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По&amp;метка:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Для себя: источник, тема, класс. Ученики её не видят.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В файле теста пометка — вторая строка вопроса, сразу после его текста.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Верный ответ (&amp;1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ученик увидит ответы в случайном порядке, под буквами A–E. Чтобы верным стал другой ответ, отметьте «верный» рядом с ним.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмеченный ответ встанет сюда, а остальные сохранят свой порядок: в файле теста верный ответ всегда первый.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ответ &amp;%1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Этих знаков нет в кодировке Windows-1251, обычной для русского текста: файл сохранится в кодировке UTF-8 с меткой порядка байтов (BOM).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вопрос</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пометка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Верный ответ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ответ %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«&amp;&amp;» → «&amp;&amp;&amp;&amp;»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заменить каждый одиночный «&amp;&amp;» на «&amp;&amp;&amp;&amp;», чтобы ученик увидел знак «&amp;&amp;»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать знак «&amp;» в тексте</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>верный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Этот ответ верный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ответ 1 верный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сделать этот ответ верным: он станет первым, остальные сохранят свой порядок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сделать ответ %1 верным</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вопрос %1 из %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вопросов нет: добавьте вопрос.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Казахские буквы или другие особые знаки в поле %1: %2. Файл сохранится так, что они не потеряются.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Казахские буквы или другие особые знаки в полях %1: %2. Файл сохранится так, что они не потеряются.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RealignDialog</name>
    <message>
        <source>Перед строкой %1 файла будет вставлена пустая строка: там, похоже, пропущена строка, и все вопросы после неё сдвинуты.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перед строками файла %1 будет вставлено по пустой строке: там, похоже, пропущены строки, и все вопросы после них сдвинуты.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>В первой строке файла указано %n вопросов, а в файле их больше: тест возьмёт все.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Правки, сделанные после открытия файла, заменит выровненный тест; вернуть их можно командой «Отменить».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Так будет выглядеть тест (вопросы, которые изменятся, отмечены «●»):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Вопрос %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Пометка: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Ответ 1 (верный): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Ответ %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Останется непрочитанным:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Выровнять</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestDocument</name>
    <message>
        <source>%1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(пустой вопрос)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В вопросе есть ошибки.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestFileText</name>
    <message>
        <source>Не удалось сохранить тест в файл:
%1

Причина: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Прежний файл остался без изменений.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в тесте нет ни одного вопроса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в тесте больше %1 вопросов (сейчас их %2), а программа теста читает не больше %1; удалите лишние</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в вопросе %1 стоит невидимый служебный знак, который нельзя записать в файл теста; удалите его (редактор показывает, где он)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в тексте есть знак, который нельзя записать ни в одной кодировке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>программа теста сейчас открыта и держит этот файл; закройте её и сохраните тест снова</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл защищён от записи; сохраните тест в другой файл командой «Файл» → «Сохранить как…»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в папке %1 нельзя создать файл: нет прав на запись в неё, или её нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл не удалось записать целиком (нет места на диске?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>новый файл не удалось поставить на место прежнего: прежний занят другой программой или принадлежит другому пользователю</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnusedLineText</name>
    <message>
        <source>Строка %1, после вопроса %2: «%3»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строка %1, после последнего вопроса: «%2»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строка %1, после знака конца файла (Ctrl+Z): «%2»</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnusedLinesPanel</name>
    <message>
        <source>Текст, который программа теста &amp;не прочитает (Enter — перейти к вопросу):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вы&amp;ровнять…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вставить пропущенные строки, чтобы этот текст вошёл в вопросы. Сначала будет показано, что получится.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Здесь должна быть пустая строка между вопросами. Похоже, в вопросе выше пропущена строка (чаще всего пустая вторая, для пометки), и все вопросы ниже сдвинуты. При сохранении эта строка пропадёт.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программа теста сюда не доходит. При сохранении эта строка пропадёт.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строка %1, после числа вопросов: «%2» — программа теста это не читает, редактор сохранит как есть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строка %1: файл кончается посреди вопроса %2 или раньше — строки, которых в файле нет, ученик увидит пустыми</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Допишите недостающие ответы или удалите лишние вопросы; число вопросов в первой строке редактор запишет сам.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Редактор теста</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>История Казахстана</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
