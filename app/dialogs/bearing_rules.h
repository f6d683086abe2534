#ifndef APP_DIALOGS_BEARING_RULES_H
#define APP_DIALOGS_BEARING_RULES_H

// The bearing length rules of the support dialogs: a bearing is at least
// 1.75 inches, and at least 3.5 inches while a squash block is set.

#include <QString>
#include <optional>

class QAbstractButton;
class QComboBox;

inline constexpr long double least_bearing = 1.75L;
inline constexpr long double least_squash_bearing = 3.5L;

// The bearing text's inches, nullopt when the parser rejects it.
std::optional<long double> bearing_inches(const QString& text);

// Checks the bearing box with or without a squash block, colouring it and
// setting OK: empty, unreadable or too short is invalid.
void check_bearing(QComboBox* bearing, bool squash, QAbstractButton* ok);

// Gives the box 3.5" (what OK then stores), white, and enables OK.
void raise_to_squash_bearing(QComboBox* bearing, QAbstractButton* ok);

#endif
