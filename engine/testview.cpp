#include "testview.h"

#include <QMetaEnum>

namespace TestControls {

QString nameOf(Control control)
{
    return QString::fromLatin1(QMetaEnum::fromType<Control>().valueToKey(int(control)));
}

} // namespace TestControls
