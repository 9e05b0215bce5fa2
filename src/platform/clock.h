#pragma once

#include <QDate>

// Today's date for the whole program, so tests can choose the day.
namespace Clock {
QDate today();
// An invalid date returns to the system clock.
void setTodayForTest(const QDate &date);
} // namespace Clock
