-- SPDX-License-Identifier: GPL-3.0-or-later
-- The Kazakh names of the MSI's Start-menu folder and entries, which wixl
-- cannot write (see kazhistory.wxs). scripts/windows.sh runs each statement
-- with msibuild -q once the database's code page is UTF-8; one statement a
-- line, lines starting with -- left out.
UPDATE `Directory` SET `DefaultDir` = 'Қазақстан тарихы' WHERE `Directory` = 'MenuFolderKk'
UPDATE `Shortcut` SET `Name` = 'Қазақстан тарихы', `Description` = 'Қазақстан тарихы бойынша тест' WHERE `Shortcut` = 'TestShortcutKk'
UPDATE `Shortcut` SET `Name` = 'Тест редакторы', `Description` = 'Тестке арналған сұрақтар: теру, тексеру, тестке орнату' WHERE `Shortcut` = 'EditorShortcutKk'
UPDATE `Shortcut` SET `Name` = 'Нұсқаулық', `Description` = 'Тестті қалай орнату, өткізу және бағдарлама хабарлары нені білдіреді' WHERE `Shortcut` = 'GuideShortcutKk'
