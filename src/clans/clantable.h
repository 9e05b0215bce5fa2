#pragma once

#include <QList>
#include <QString>

// The twenty clans of the encyclopedia page, top to bottom. Positions are in twips inside the tall clan frame.
namespace Clans {

struct Entry
{
    int top = 0;              // the emblem's and the title's top; the description starts 240 below
    QString emblem;           // the emblem control, which also names its picture
    int emblemWidth = 375;    // a few emblems were cut narrower in the window design
    QString encyclopediaName; // the clan's name on the game's encyclopedia page, not always the control's
    QString titleLabel;
    QString title;
    QString head; // the clan head's player name, as the title's tooltip shows it
    QString descriptionLabel;
    int descriptionWidth = 7335;
    QString description;      // the clan's own text; lines break with CR LF
    QString siteCaptionLabel; // empty for a clan without a site
    int siteTop = 0;
    QString siteLabel;
    // A right click on the description gives it a tooltip (one clan's page has this).
    bool descriptionTipOnRightClick = false;

    // The table's rows are built from clan() in clantable.cpp and these.
    Entry withEmblemWidth(int width) const;
    Entry withDescriptionWidth(int width) const;
    Entry withSite(const char *captionLabel, int rowTop, const char *label) const;
    Entry withTipOnRightClick() const;

    bool hasSite() const { return !siteLabel.isEmpty(); }
    // The emblem's picture among the program's resources.
    QString emblemPicture() const;
    QString titleToolTip() const;
    QString encyclopediaLink() const;
    QString site() const;
};

const QList<Entry> &entries();

constexpr int kDescriptionOffset = 240;
constexpr int kSiteCaptionLeft = 720;
constexpr int kSiteLinkLeft = 2880;

} // namespace Clans
