#pragma once

#include <QWidget>

class ClickLabel;

// The "Об игре" page: what the game is, the latest news of the project and the links to the game's sites.
class GamePage : public QWidget
{
    Q_OBJECT
public:
    explicit GamePage(QWidget *parent = nullptr);

    // The game's web site, its news forum section, the author's player page and the merchandise site.
    ClickLabel *gameSiteLink;
    ClickLabel *newsForumLink;
    ClickLabel *authorLink;
    ClickLabel *merchandiseLink;
};
