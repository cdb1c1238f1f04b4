// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// The guides are written in Markdown (docs/guide-ru.md, docs/guide-kk.md)
/// and shown by the editor as HTML. Qt's own Markdown reader is not built
/// into every Qt the editor is built with, so the guide's few forms are read
/// here: headings (# to ####), paragraphs, lists (- and 1.), fenced and
/// indented code, tables, `code`, **bold** and [links](#anchor).
namespace GuideMarkdown {

/// The anchor a heading gets, as GitHub makes it: lower case, spaces as
/// hyphens, every character but letters, digits, hyphens and underscores
/// left out. A link to a section is written [text](#anchor).
QString anchor(const QString &heading);

/// The HTML page of \a markdown, with its first heading as the title and
/// each heading but the title (#) named by its anchor(), a place a link can
/// lead to.
QString toHtml(const QString &markdown);

} // namespace GuideMarkdown
