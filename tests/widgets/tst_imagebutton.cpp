#include "imagebutton.h"
#include "imagetools.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {
const QRgb Transparent = qRgb(255, 0, 255);
const QColor TileColour(150, 150, 150);
const QColor NeutralFace(192, 192, 192);
const QColor ShadowGrey(90, 90, 90);
const QSize LetterButton(65, 55);
const QPoint ButtonPos(10, 10);

/// A plain tile with cut corners: pixels whose distance to the nearest corner
/// (counted along x plus along y) is below 3 are transparent.
QImage makeTile(const QSize &size = QSize(63, 53))
{
    QImage tile(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int dx = std::min(x, size.width() - 1 - x);
            const int dy = std::min(y, size.height() - 1 - y);
            tile.setPixel(x, y, dx + dy < 3 ? Transparent : TileColour.rgb());
        }
    }
    return tile;
}

/// The window under the button; it records the presses that reach it.
class Window : public QWidget
{
public:
    QList<QPoint> presses;
    ImageButton *button = new ImageButton(this);
    QLineEdit *edit = new QLineEdit(this);

    Window()
    {
        resize(120, 100);
        edit->setGeometry(10, 75, 100, 20);
        button->setGeometry(QRect(ButtonPos, LetterButton));
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, NeutralFace);
        palette.setColor(QPalette::Disabled, QPalette::Text, ShadowGrey);
        button->setPalette(palette);
        button->setTile(makeTile());
    }
    bool showExposed()
    {
        show();
        return QTest::qWaitForWindowExposed(this);
    }
    bool showActive()
    {
        show();
        activateWindow();
        return QTest::qWaitForWindowActive(this);
    }
    // Mouse events through the window, so that the button's mask decides
    // who gets them, as it does for real pointer input.
    void press(const QPoint &inButton)
    {
        QTest::mousePress(windowHandle(), Qt::LeftButton, {}, ButtonPos + inButton);
    }
    void release(const QPoint &inButton)
    {
        QTest::mouseRelease(windowHandle(), Qt::LeftButton, {}, ButtonPos + inButton);
    }
    void moveTo(const QPoint &inButton)
    {
        QTest::mouseMove(windowHandle(), ButtonPos + inButton);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        presses << event->position().toPoint();
    }
};

const QPoint Middle(30, 25);

/// Things the tile's look depends on besides the tile itself.
enum class Change { LetterOutline, Face, Shadow, Font, Letter, Size };

void applyChange(ImageButton *button, Change change)
{
    QPalette palette = button->palette();
    switch (change) {
    case Change::LetterOutline:
        palette.setColor(QPalette::ButtonText, QColor(200, 0, 0));
        break;
    case Change::Face:
        palette.setColor(QPalette::Button, QColor(212, 208, 200));
        break;
    case Change::Shadow:
        palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0, 0, 160));
        break;
    case Change::Font: {
        QFont font = button->font();
        font.setPixelSize(30);
        button->setFont(font);
        return;
    }
    case Change::Letter:
        button->setLetter(QStringLiteral("Б"));
        return;
    case Change::Size:
        button->resize(LetterButton + QSize(0, 3));
        return;
    }
    button->setPalette(palette);
}

/// The button's look at rest or held down by the mouse.
QImage look(Window &window, bool heldDown)
{
    if (heldDown)
        window.press(Middle);
    const QImage image = window.button->grab().toImage();
    if (heldDown)
        window.release(Middle);
    return image;
}
}

class TestImageButton : public QObject
{
    Q_OBJECT

private slots:
    void shape_data();
    void shape();
    void pressInsideShapeClicksOnRelease_data();
    void pressInsideShapeClicksOnRelease();
    void pressOutsideShapeGoesToParent_data();
    void pressOutsideShapeGoesToParent();
    void movingOutWhileHeldShowsNormalLook();
    void tileFollowsButtonSize_data();
    void tileFollowsButtonSize();
    void shadowShowsOnlyAtRest_data();
    void shadowShowsOnlyAtRest();
    void tintFollowsButtonFace();
    void letterMovesWhenPressed();
    void lookFollowsChanges_data();
    void lookFollowsChanges();
    void pointerOverChangesNothing();
    void keys_data();
    void keys();
    void focusByTabNotByMouse();
    void pictureMode();
};

void TestImageButton::shape_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("atRest");
    QTest::addColumn<bool>("heldDown");

    // The 63 x 53 tile at 0,0 united with its copy at 2,2; held down, the copy alone.
    QTest::newRow("cut top-left corner") << QPoint(0, 0) << false << false;
    QTest::newRow("tile's top edge") << QPoint(30, 0) << true << false;
    QTest::newRow("tile's left edge") << QPoint(0, 25) << true << false;
    QTest::newRow("middle") << Middle << true << true;
    QTest::newRow("copy's right edge") << QPoint(64, 25) << true << true;
    QTest::newRow("copy's bottom edge") << QPoint(30, 54) << true << true;
    QTest::newRow("cut bottom-right corner") << QPoint(64, 54) << false << false;
    QTest::newRow("cut top-right corner") << QPoint(64, 0) << false << false;
    QTest::newRow("cut bottom-left corner") << QPoint(0, 54) << false << false;
}

void TestImageButton::shape()
{
    QFETCH(QPoint, point);
    QFETCH(bool, atRest);
    QFETCH(bool, heldDown);

    Window window;
    QVERIFY(window.showExposed());
    ImageButton *button = window.button;
    QCOMPARE(button->mask(), button->restShape());
    QCOMPARE(button->mask().contains(point), atRest);

    window.press(Middle);
    QVERIFY(button->isDown());
    QCOMPARE(button->mask(), button->downShape());
    QCOMPARE(button->mask().contains(point), heldDown);

    window.release(Middle);
    QCOMPARE(button->mask(), button->restShape());
}

void TestImageButton::pressInsideShapeClicksOnRelease_data()
{
    QTest::addColumn<QPoint>("point");

    QTest::newRow("middle") << Middle;
    QTest::newRow("shadow") << QPoint(30, 54);
    // Held down, this point lies outside the mask; the button stays down
    // because the whole shape at rest still counts as the button.
    QTest::newRow("tile's top edge") << QPoint(30, 0);
}

void TestImageButton::pressInsideShapeClicksOnRelease()
{
    QFETCH(QPoint, point);

    Window window;
    QVERIFY(window.showExposed());
    QSignalSpy clicked(window.button, &QAbstractButton::clicked);

    window.press(point);
    QVERIFY(window.button->isDown());
    QCOMPARE(clicked.count(), 0);

    window.moveTo(point);
    QVERIFY(window.button->isDown());

    window.release(point);
    QVERIFY(!window.button->isDown());
    QCOMPARE(clicked.count(), 1);
    QVERIFY(window.presses.isEmpty());
}

void TestImageButton::pressOutsideShapeGoesToParent_data()
{
    QTest::addColumn<QPoint>("point");

    QTest::newRow("top-left corner") << QPoint(0, 0);
    QTest::newRow("top-right corner") << QPoint(64, 0);
    QTest::newRow("bottom-left corner") << QPoint(0, 54);
    QTest::newRow("bottom-right corner") << QPoint(64, 54);
}

void TestImageButton::pressOutsideShapeGoesToParent()
{
    QFETCH(QPoint, point);

    Window window;
    QVERIFY(window.showExposed());
    QSignalSpy pressed(window.button, &QAbstractButton::pressed);

    window.press(point);
    window.release(point);

    QCOMPARE(pressed.count(), 0);
    QCOMPARE(window.presses, QList<QPoint>{ButtonPos + point});
}

void TestImageButton::movingOutWhileHeldShowsNormalLook()
{
    Window window;
    QVERIFY(window.showExposed());
    QSignalSpy clicked(window.button, &QAbstractButton::clicked);
    const QPoint outside(100, 60);
    const QImage normalLook = window.button->grab().toImage();

    window.press(Middle);
    window.moveTo(outside);
    QVERIFY(!window.button->isDown());
    QCOMPARE(window.button->mask(), window.button->restShape());
    QCOMPARE(window.button->grab().toImage(), normalLook);

    window.moveTo(Middle);
    QVERIFY(window.button->isDown());
    QCOMPARE(window.button->mask(), window.button->downShape());

    window.moveTo(outside);
    window.release(outside);
    QCOMPARE(clicked.count(), 0);
}

void TestImageButton::tileFollowsButtonSize_data()
{
    QTest::addColumn<QSize>("tileSize");
    QTest::addColumn<QSize>("buttonSize");
    QTest::addColumn<bool>("resizeWhileShown");

    QTest::newRow("tile as large as the button less 2") << QSize(63, 53) << QSize(65, 55) << false;
    QTest::newRow("tile stretched one row") << QSize(63, 53) << QSize(65, 56) << false;
    QTest::newRow("small tile stretched") << QSize(21, 18) << QSize(65, 55) << false;
    QTest::newRow("button resized while shown") << QSize(63, 53) << QSize(65, 56) << true;
}

void TestImageButton::tileFollowsButtonSize()
{
    QFETCH(QSize, tileSize);
    QFETCH(QSize, buttonSize);
    QFETCH(bool, resizeWhileShown);

    Window window;
    window.button->setTile(makeTile(tileSize));
    if (!resizeWhileShown)
        window.button->resize(buttonSize);
    QVERIFY(window.showExposed());
    if (resizeWhileShown)
        window.button->resize(buttonSize);

    const QRect tileArea(QPoint(0, 0), buttonSize - QSize(2, 2));
    QCOMPARE(window.button->mask(), window.button->restShape());
    QCOMPARE(window.button->restShape().boundingRect(), QRect(QPoint(0, 0), buttonSize));
    QCOMPARE(window.button->downShape().boundingRect(), tileArea.translated(2, 2));
    // The cut corners survive the stretch.
    QVERIFY(!window.button->restShape().contains(QPoint(0, 0)));
    QVERIFY(!window.button->restShape().contains(QPoint(buttonSize.width() - 1,
                                                        buttonSize.height() - 1)));
}

void TestImageButton::shadowShowsOnlyAtRest_data()
{
    QTest::addColumn<bool>("heldDown");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("shadow");

    QTest::newRow("at rest: right of the tile") << false << QPoint(64, 25) << true;
    QTest::newRow("at rest: below the tile") << false << QPoint(30, 54) << true;
    QTest::newRow("at rest: on the tile") << false << QPoint(10, 10) << false;
    QTest::newRow("held down: right edge") << true << QPoint(64, 25) << false;
    QTest::newRow("held down: bottom edge") << true << QPoint(30, 54) << false;
}

void TestImageButton::shadowShowsOnlyAtRest()
{
    QFETCH(bool, heldDown);
    QFETCH(QPoint, point);
    QFETCH(bool, shadow);

    Window window;
    QVERIFY(window.showExposed());
    if (heldDown)
        window.press(Middle);
    const QImage image = window.button->grab().toImage();
    if (heldDown)
        window.release(Middle);

    QCOMPARE(image.pixelColor(point), shadow ? ShadowGrey : TileColour);
}

void TestImageButton::tintFollowsButtonFace()
{
    Window window;
    QVERIFY(window.showExposed());
    QPalette palette = window.button->palette();
    palette.setColor(QPalette::Button, QColor(212, 208, 200));
    window.button->setPalette(palette);

    QCOMPARE(window.button->grab().toImage().pixelColor(10, 10), QColor(170, 166, 158));

    palette.setColor(QPalette::Button, NeutralFace);
    window.button->setPalette(palette);

    QCOMPARE(window.button->grab().toImage().pixelColor(10, 10), TileColour);
}

void TestImageButton::letterMovesWhenPressed()
{
    Window window;
    window.button->setLetter(QStringLiteral("А"));
    QVERIFY(window.showExposed());
    const auto white = [](QRgb pixel) { return pixel == qRgb(255, 255, 255); };
    const QRect atRest = boundingRectOf(window.button->grab().toImage(), white);

    window.press(Middle);
    const QRect held = boundingRectOf(window.button->grab().toImage(), white);
    window.release(Middle);

    QVERIFY(!atRest.isNull());
    QCOMPARE(held, atRest.translated(4, 4));
}

void TestImageButton::lookFollowsChanges_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("heldDown");

    QTest::newRow("letter outline colour, at rest") << int(Change::LetterOutline) << false;
    QTest::newRow("letter outline colour, held down") << int(Change::LetterOutline) << true;
    QTest::newRow("face colour, held down") << int(Change::Face) << true;
    QTest::newRow("shadow colour, at rest") << int(Change::Shadow) << false;
    QTest::newRow("font, at rest") << int(Change::Font) << false;
    QTest::newRow("letter, held down") << int(Change::Letter) << true;
    QTest::newRow("size, at rest") << int(Change::Size) << false;
}

void TestImageButton::lookFollowsChanges()
{
    QFETCH(int, change);
    QFETCH(bool, heldDown);

    // Both looks are drawn before the change, then compared with a button
    // that never had the old settings.
    Window changed;
    changed.button->setLetter(QStringLiteral("А"));
    QVERIFY(changed.showExposed());
    const QImage before = look(changed, heldDown);
    look(changed, !heldDown);
    applyChange(changed.button, Change(change));

    Window fresh;
    fresh.button->setLetter(QStringLiteral("А"));
    applyChange(fresh.button, Change(change));
    QVERIFY(fresh.showExposed());
    const QImage expected = look(fresh, heldDown);

    QVERIFY(expected != before);
    QCOMPARE(look(changed, heldDown), expected);
}

void TestImageButton::pointerOverChangesNothing()
{
    Window window;
    window.button->setLetter(QStringLiteral("Б"));
    QVERIFY(window.showActive());
    const QImage before = window.button->grab().toImage();

    // From beside the button: Qt drops a move to where the pointer already
    // is, which may be where an earlier test left it.
    window.moveTo(QPoint(100, 60));
    window.moveTo(Middle);

    QVERIFY(window.button->underMouse());
    QCOMPARE(window.button->grab().toImage(), before);
}

void TestImageButton::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("autoRepeats");
    QTest::addColumn<int>("clicks");

    const Qt::KeyboardModifiers none;
    QTest::newRow("space") << int(Qt::Key_Space) << none << " " << 0 << 1;
    QTest::newRow("return") << int(Qt::Key_Return) << none << "\r" << 0 << 1;
    QTest::newRow("keypad enter")
        << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "\r" << 0 << 1;
    QTest::newRow("held space repeats") << int(Qt::Key_Space) << none << " " << 3 << 4;
    QTest::newRow("held return repeats") << int(Qt::Key_Return) << none << "\r" << 2 << 3;
    QTest::newRow("letter key") << int(Qt::Key_A) << none << "a" << 0 << 0;
    QTest::newRow("ctrl+space")
        << int(Qt::Key_Space) << Qt::KeyboardModifiers(Qt::ControlModifier) << " " << 0 << 0;
}

void TestImageButton::keys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(int, autoRepeats);
    QFETCH(int, clicks);

    Window window;
    QVERIFY(window.showActive());
    window.button->setFocus(Qt::TabFocusReason);
    QVERIFY(window.button->hasFocus());
    QSignalSpy clicked(window.button, &QAbstractButton::clicked);

    QTest::simulateEvent(window.windowHandle(), true, key, modifiers, text, false, 0);
    for (int i = 0; i < autoRepeats; ++i)
        QTest::simulateEvent(window.windowHandle(), true, key, modifiers, text, true, 0);
    QCOMPARE(clicked.count(), clicks);

    QTest::simulateEvent(window.windowHandle(), false, key, modifiers, text, false, 0);
    QCOMPARE(clicked.count(), clicks);
    QVERIFY(!window.button->isDown());
}

void TestImageButton::focusByTabNotByMouse()
{
    Window window;
    QVERIFY(window.showActive());
    window.edit->setFocus();
    QSignalSpy clicked(window.button, &QAbstractButton::clicked);
    const QImage unfocused = window.button->grab().toImage();

    window.press(Middle);
    window.release(Middle);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(window.edit->hasFocus());

    QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
    QVERIFY(window.button->hasFocus());
    // Focus reached by the keyboard shows (the dotted frame).
    QVERIFY(window.button->grab().toImage() != unfocused);
}

void TestImageButton::pictureMode()
{
    QImage normal(19, 19, QImage::Format_RGB32);
    normal.fill(qRgb(212, 208, 200));
    normal.setPixel(0, 0, Transparent);
    QImage pressed = normal;
    pressed.fill(qRgb(100, 100, 100));
    pressed.setPixel(0, 0, Transparent);
    Window window;
    window.button->setPictures(normal, pressed);
    window.button->resize(19, 19);
    QVERIFY(window.showExposed());
    QSignalSpy clicked(window.button, &QAbstractButton::clicked);

    QRegion square(0, 0, 19, 19);
    const QRegion expected = square - QRegion(0, 0, 1, 1);
    QCOMPARE(window.button->mask(), expected);
    // Neither stretched nor tinted by the face colour.
    QCOMPARE(window.button->grab().toImage().pixel(18, 18), normal.pixel(18, 18));

    window.press(QPoint(0, 0));
    QVERIFY(!window.button->isDown());
    QCOMPARE(window.presses.size(), 1);
    window.release(QPoint(0, 0));

    window.press(QPoint(9, 9));
    QVERIFY(window.button->isDown());
    QCOMPARE(window.button->grab().toImage().pixel(9, 9), pressed.pixel(9, 9));
    QCOMPARE(window.button->mask(), expected);
    window.release(QPoint(9, 9));
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(TestImageButton)
#include "tst_imagebutton.moc"
