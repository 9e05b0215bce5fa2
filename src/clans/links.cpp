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
    return gameSite() + QLatin1String("clanenc.php?name=") + encyclopediaName;
}

QString playerPage(const QString &login)
{
    return gameSite() + QLatin1String("inf.php?login=") + login;
}

QString newsForum()
{
    return gameSite() + QLatin1String("forum/viewforum.php?f=9");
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

} // namespace Links
