<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- The Russian forms of a word after a number (1 знак, 2 знака, 5 знаков): one, few, many. -->
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
<context>
    <name>CheckText</name>
    <message numerus="yes">
        <source>Вопрос лишний. В тесте может быть не больше %n вопросов: удалите лишние.</source>
        <translation>
            <numerusform>Вопрос лишний. В тесте может быть не больше %n вопроса: удалите лишние.</numerusform>
            <numerusform>Вопрос лишний. В тесте может быть не больше %n вопросов: удалите лишние.</numerusform>
            <numerusform>Вопрос лишний. В тесте может быть не больше %n вопросов: удалите лишние.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLineText</name>
    <message numerus="yes">
        <source>Указано %n вопросов, в файле %1.</source>
        <translation>
            <numerusform>Указано %n вопрос, в файле %1.</numerusform>
            <numerusform>Указано %n вопроса, в файле %1.</numerusform>
            <numerusform>Указано %n вопросов, в файле %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Файл %1 не записан: в нём пропал бы текст из %n строк файла %2, названных выше. Выровняйте строки в редакторе теста («Выровнять») или добавьте --drop-unused, чтобы записать файл без них.</source>
        <translation>
            <numerusform>Файл %1 не записан: в нём пропал бы текст из %n строки файла %2, названной выше. Выровняйте строки в редакторе теста («Выровнять») или добавьте --drop-unused, чтобы записать файл без них.</numerusform>
            <numerusform>Файл %1 не записан: в нём пропал бы текст из %n строк файла %2, названных выше. Выровняйте строки в редакторе теста («Выровнять») или добавьте --drop-unused, чтобы записать файл без них.</numerusform>
            <numerusform>Файл %1 не записан: в нём пропал бы текст из %n строк файла %2, названных выше. Выровняйте строки в редакторе теста («Выровнять») или добавьте --drop-unused, чтобы записать файл без них.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DialogText</name>
    <message numerus="yes">
        <source>…и ещё %n строк, все они в «Подробностях».</source>
        <translation>
            <numerusform>…и ещё %n строка, она в «Подробностях».</numerusform>
            <numerusform>…и ещё %n строки, все они в «Подробностях».</numerusform>
            <numerusform>…и ещё %n строк, все они в «Подробностях».</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message numerus="yes">
        <source>Найдено %n замечаний.</source>
        <translation>
            <numerusform>Найдено %n замечание.</numerusform>
            <numerusform>Найдено %n замечания.</numerusform>
            <numerusform>Найдено %n замечаний.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RealignDialog</name>
    <message numerus="yes">
        <source>В первой строке файла указано %n вопросов, а в файле их больше: тест возьмёт все.</source>
        <translation>
            <numerusform>В первой строке файла указано %n вопрос, а в файле их больше: тест возьмёт все.</numerusform>
            <numerusform>В первой строке файла указано %n вопроса, а в файле их больше: тест возьмёт все.</numerusform>
            <numerusform>В первой строке файла указано %n вопросов, а в файле их больше: тест возьмёт все.</numerusform>
        </translation>
    </message>
</context>
</TS>
