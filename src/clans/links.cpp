/*
 * Builds every web address the handbook opens from fixed strings. The game's pages are its root
 * page followed by a page path and a query, and a clan's own site comes from a fixed table keyed
 * by the clan's encyclopedia name. The functions keep no state and can be called in any order.
 */
#include "clans/links.h"

namespace Links {

QString gameSite()
{
    return QStringLiteral("https://www.dremmar.example/");
}

QString gameSiteCaption()
{
    return QStringLiteral("www.dremmar.example");
}

QString clanEncyclopedia(const QString &encyclopediaName)
{
    // The name is appended after the query key exactly as given, so the caller must pass the
    // encyclopedia's spelling, which is not always the control's name.
    return gameSite() + QLatin1String("clanenc.php?name=") + encyclopediaName;
}

QString playerPage(const QString &login)
{
    return gameSite() + QLatin1String("inf.php?login=") + login;
}

QString newsForum()
{
    return gameSite() + QLatin1String("viewforum.php?f=9");
}

QString merchandise()
{
    return QStringLiteral("https://www.zona-shop.example/?c=Brelk");
}

QString authorSite()
{
    return QStringLiteral("https://vossik.example.net/");
}

QString authorSiteCaption()
{
    return QStringLiteral("vossik.example.net");
}

QString clanSite(const QString &encyclopediaName)
{
    struct Site
    {
        const char *clan;
        const char *address;
    };
    static const Site sites[] = {
        {"Stalkerz", "https://stalkerz.example.org/"},
        {"Ligers", "https://ligers-clan.example.net/"},
        {"Bersercers", "https://bersercers.example.com/"},
        {"elites", "https://elites.example.org/"},
        {"Doomed", "https://doomed.example/"},
        {"Explorers", "https://explorers.example.net/"},
        {"BIOHAZARD", "https://biohazard-clan.example/"},
        {"ToxicGuards", "https://toxicguards.example.com/"},
        {"roza", "https://bratstvo-rozy.example.org/"},
        {"Apocalipsys", "https://apocalipsys.example.net/"},
        {"Piratez", "https://piratez.example/"},
        {"medveds", "https://medveds.example.com/"},
        {"DarkSpiders", "https://darkspiders.example.org/"},
        {"PIclan", "https://piclan.example.net/"},
        {"Inquisition", "https://inquisition.example/"},
        {"Swdep", "https://swdep.example.com/"},
        {"UnitedNations", "https://unitednations.example.org/"},
    };
    // A linear scan with a case-sensitive exact match, so a name that differs only in case finds
    // no site. A clan missing from the table falls through to an empty string, which callers can
    // test with isEmpty.
    for (const Site &site : sites) {
        if (encyclopediaName == QLatin1String(site.clan))
            return QString::fromLatin1(site.address);
    }
    return {};
}

} // namespace Links
