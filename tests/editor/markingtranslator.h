// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

/// A language of the tests' own, spoken while the object lives: every text
/// comes out marked, «[*] » before it, so that a test sees which texts were
/// made since it began to be spoken and which before.
class MarkingTranslator : public QTranslator
{
public:
    MarkingTranslator() { QCoreApplication::installTranslator(this); }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return marker() + QString::fromUtf8(sourceText);
    }

    /// True if \a text was made while a MarkingTranslator was spoken.
    static bool isMarked(const QString &text) { return text.startsWith(marker()); }

private:
    static QString marker() { return QStringLiteral("[*] "); }
};
