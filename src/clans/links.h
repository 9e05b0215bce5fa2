#pragma once

#include <QString>

// Every web address the handbook opens, in one place. The game and its sites are fictional; the addresses sit
// on reserved example domains so that no real site is ever opened by mistake.
namespace Links {

// The author's player name on the game's site.
inline const QString kAuthorLogin = QStringLiteral("Vossik");

// The game site's root page (the base of the pages below) and the caption that names it on the "Об игре" page.
QString gameSite();
QString gameSiteCaption();
// The clan's page of the game's clan encyclopedia.
QString clanEncyclopedia(const QString &encyclopediaName);
// A player's page on the game's site.
QString playerPage(const QString &login);
// The news section of the game's forum.
QString newsForum();
// The merchandise site.
QString merchandise();
// The author's own site, linked from the about window, and the caption that names it there.
QString authorSite();
QString authorSiteCaption();
// A clan's own web site, by the clan's name in the game's encyclopedia; empty for a clan without one.
QString clanSite(const QString &encyclopediaName);

} // namespace Links
