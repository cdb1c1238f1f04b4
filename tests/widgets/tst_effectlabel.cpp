#include "effectlabel.h"
#include "imagetools.h"

#include <QtTest>

using Style = EffectLabel::Style;
Q_DECLARE_METATYPE(EffectLabel::Style)

namespace {
const QString Caption = QStringLiteral("Тест & история");
const QPoint Origin(30, 40);

QFont captionFont(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

QSize expectedSize(const QFont &font, const QString &text, Style style, const QPoint &shadow)
{
    const QFontMetrics metrics(font);
    const int raised = style == Style::Raised ? 1 : 0;
    return QSize(metrics.horizontalAdvance(text) + std::abs(shadow.x()) + raised,
                 metrics.height() + std::abs(shadow.y()) + raised);
}

/// Counts the layout requests a label's parent gets when the label calls
/// updateGeometry().
class LayoutRequestCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            ++count;
        return false;
    }
};
}

class TestEffectLabel : public QObject
{
    Q_OBJECT

private slots:
    void sizeFollowsText_data();
    void sizeFollowsText();
    void growsToTheRight();
    void fontChangeResizes_data();
    void fontChangeResizes();
    void announcesNewSize();
    void layers_data();
    void layers();
};

void TestEffectLabel::sizeFollowsText_data()
{
    QTest::addColumn<Style>("style");
    QTest::addColumn<QPoint>("shadow");

    QTest::newRow("plain") << Style::Plain << QPoint();
    QTest::newRow("drop shadow") << Style::Plain << QPoint(3, 2);
    QTest::newRow("raised") << Style::Raised << QPoint();
    QTest::newRow("raised with drop shadow") << Style::Raised << QPoint(2, 2);
    QTest::newRow("shadow up and left") << Style::Plain << QPoint(-2, -3);
}

void TestEffectLabel::sizeFollowsText()
{
    QFETCH(Style, style);
    QFETCH(QPoint, shadow);

    EffectLabel label;
    label.setFont(captionFont(24));
    label.move(Origin);
    label.setStyle(style);
    label.setShadowOffset(shadow);
    label.setText(Caption);

    QCOMPARE(label.pos(), Origin);
    QCOMPARE(label.size(), expectedSize(label.font(), Caption, style, shadow));
    QCOMPARE(label.sizeHint(), label.size());
}

void TestEffectLabel::growsToTheRight()
{
    EffectLabel label;
    label.setFont(captionFont(24));
    label.move(Origin);
    label.setText(QStringLiteral("Тест"));
    const QRect before = label.geometry();

    label.setText(Caption);

    QCOMPARE(label.geometry().topLeft(), before.topLeft());
    QVERIFY(label.width() > before.width());
    QCOMPARE(label.height(), before.height());
}

void TestEffectLabel::fontChangeResizes_data()
{
    QTest::addColumn<bool>("throughParent");

    QTest::newRow("own font") << false;
    QTest::newRow("font inherited from the parent") << true;
}

void TestEffectLabel::fontChangeResizes()
{
    QFETCH(bool, throughParent);

    QWidget parent;
    parent.setFont(captionFont(12));
    auto *label = new EffectLabel(&parent);
    label->move(Origin);
    label->setShadowOffset(QPoint(2, 2));
    label->setText(Caption);
    const QSize smallSize = label->size();

    const QFont big = captionFont(30);
    if (throughParent)
        parent.setFont(big);
    else
        label->setFont(big);

    QCOMPARE(label->pos(), Origin);
    QCOMPARE(label->size(), expectedSize(big, Caption, Style::Plain, QPoint(2, 2)));
    QVERIFY(label->width() > smallSize.width());
}

void TestEffectLabel::announcesNewSize()
{
    QWidget parent;
    parent.resize(300, 100);
    auto *label = new EffectLabel(&parent);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    LayoutRequestCounter counter;
    parent.installEventFilter(&counter);

    label->setText(Caption);

    QTRY_VERIFY(counter.count > 0);
}

void TestEffectLabel::layers_data()
{
    QTest::addColumn<Style>("style");
    QTest::addColumn<QPoint>("shadow");
    // How far the dark copies reach beyond the text at its bottom-right.
    QTest::addColumn<QPoint>("darkReach");
    QTest::addColumn<bool>("highlighted");

    QTest::newRow("plain") << Style::Plain << QPoint() << QPoint() << false;
    QTest::newRow("drop shadow") << Style::Plain << QPoint(3, 2) << QPoint(3, 2) << false;
    QTest::newRow("raised") << Style::Raised << QPoint() << QPoint(1, 1) << true;
    QTest::newRow("raised with drop shadow")
        << Style::Raised << QPoint(4, 4) << QPoint(4, 4) << true;
}

void TestEffectLabel::layers()
{
    QFETCH(Style, style);
    QFETCH(QPoint, shadow);
    QFETCH(QPoint, darkReach);
    QFETCH(bool, highlighted);

    // Without antialiasing every pixel is exactly one layer's colour.
    const QColor text(255, 0, 0), highlight(0, 255, 0), dark(0, 0, 255);
    QFont font = captionFont(24);
    font.setStyleStrategy(QFont::NoAntialias);
    const auto render = [&](Style s, const QPoint &offset) {
        EffectLabel label;
        QPalette palette = label.palette();
        palette.setColor(QPalette::Dark, dark);
        label.setPalette(palette);
        label.setFont(font);
        label.setColor(text);
        label.setHighlightColor(highlight);
        label.setStyle(s);
        label.setShadowOffset(offset);
        label.setText(Caption);
        return renderOnWhite(label);
    };
    const auto is = [](const QColor &colour) {
        return [colour](QRgb pixel) { return pixel == colour.rgb(); };
    };
    const QImage image = render(style, shadow);
    const QImage plain = render(Style::Plain, QPoint());
    const QRect textBox = boundingRectOf(image, is(text));
    const QRect darkBox = boundingRectOf(image, is(dark));
    const QRect highlightBox = boundingRectOf(image, is(highlight));

    // The text is drawn last: not one of its pixels is covered.
    QCOMPARE(textBox, boundingRectOf(plain, is(text)));
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (plain.pixel(x, y) == text.rgb())
                QCOMPARE(image.pixelColor(x, y), text);

    if (darkReach.isNull())
        QVERIFY(darkBox.isNull());
    else
        QCOMPARE(darkBox.bottomRight(), textBox.bottomRight() + darkReach);
    if (highlighted)
        QCOMPARE(highlightBox.topLeft(), textBox.topLeft() - QPoint(1, 1));
    else
        QVERIFY(highlightBox.isNull());
}

QTEST_MAIN(TestEffectLabel)
#include "tst_effectlabel.moc"
