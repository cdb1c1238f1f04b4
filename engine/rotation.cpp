#include "rotation.h"

#include <QDateTime>

#include <random>

uint32_t UtcMillisOfDay()
{
    return uint32_t(QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay());
}

RotationDraw ClockSeededDraw(DayClock clock)
{
    return [clock = std::move(clock)]() {
        std::mt19937 generator(clock());
        return std::uniform_int_distribution<int>(0, 4)(generator);
    };
}

std::array<uint8_t, 5> AnswerOrderFor(int r)
{
    std::array<uint8_t, 5> order{};
    for (int slot = 0; slot < 5; ++slot)
        order[size_t(slot)] = uint8_t((r + slot) % 5 + 1);
    return order;
}
