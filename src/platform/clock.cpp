/*
 * today returns the date a test set while that date is valid, and the system date otherwise.
 */
#include "platform/clock.h"

namespace Clock {

namespace {
QDate &fixedToday()
{
    static QDate d;
    return d;
}
} // namespace

QDate today()
{
    return fixedToday().isValid() ? fixedToday() : QDate::currentDate();
}

void setTodayForTest(const QDate &date)
{
    fixedToday() = date;
}

} // namespace Clock
