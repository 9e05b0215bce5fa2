/*
 * Holds the clan list that the encyclopedia page is built from, together with the helpers that
 * derive each entry's emblem resource, head tooltip, encyclopedia address and site address.
 * entries() builds the table once, on its first call, and returns the same constant list every
 * time. Every caller therefore shares one copy, kept in top-to-bottom screen order.
 */
#include "clans/clantable.h"

#include "clans/links.h"

namespace Clans {

// The picture name comes from the emblem field by cutting off its first six characters, the length
// of "Image_": "Image_dozor" becomes ":/emblems/dozor.png". It comes from the emblem, not the
// encyclopedia name, so "Image_PI" looks for PI.png while its links use "PIclan". An emblem name
// without that prefix still loses its first six characters.
QString Entry::emblemPicture() const
{
    return QLatin1String(":/emblems/") + emblem.mid(int(qstrlen("Image_"))) + QLatin1String(".png");
}

QString Entry::titleToolTip() const
{
    // The head sits between a leading and a trailing space, e.g. " Глава клана: Ржавый "; a head
    // stored with its own trailing space, such as "Grimm ", ends in two.
    return QStringLiteral(" Глава клана: ") + head + QLatin1Char(' ');
}

QString Entry::encyclopediaLink() const
{
    // The link is built from the encyclopedia name exactly as stored, case included, so the Elites
    // entry passes "elites".
    return Links::clanEncyclopedia(encyclopediaName);
}

QString Entry::site() const
{
    // An entry without a site gives an empty string. Callers test hasSite() before placing the
    // caption and link, as ClanPage::addEntry does. The site address comes from the same
    // encyclopedia name as the encyclopedia link.
    return hasSite() ? Links::clanSite(encyclopediaName) : QString();
}

// Rows are listed in top order, and the first number in each row is the entry's top in twips on
// the clan frame. In a row with a site, the second twip value is the site row, and the next entry
// starts 480 twips below it: Stalkerz's site row 1920 puts Ligers at 2400. Two gaps are 600 (24600
// to 25200, 29400 to 30000). The three rows with QString(), 0, QString() instead of site fields
// move the next top by 720 (dozor 240 to 960) or by 1440 for Black_Palmira's long text.
const QList<Entry> &entries()
{
    // Each description fits between its entry's top + 240 and the site row (or the next entry) in the
    // program's font; a longer text needs the rows below moved down.
    static const QList<Entry> table = {
        {240, QStringLiteral("Image_dozor"), 375, QStringLiteral("dozor"), QStringLiteral("Label4"),
         QStringLiteral("dozor"), QStringLiteral("Часовой"), QStringLiteral("Label27"), 7335,
         QStringLiteral("Мы охраняем покой Зоны — и днём, и ночью."), QString(), 0, QString()},
        {960, QStringLiteral("Image_Stalkerz"), 375, QStringLiteral("Stalkerz"), QStringLiteral("Label12"),
         QStringLiteral("Stalkerz"), QStringLiteral("Ржавый"), QStringLiteral("Label26"), 7335,
         QStringLiteral(
             "Stalkerz — старейший клан сталкеров Дреммарской Зоны. Мы ходим туда, куда другие боятся даже "
             "смотреть, знаем каждую аномалию, каждую тропу от бункера до муравейника. Новичку поможем "
             "советом, бинтом и патронами, а врагу ответим свинцом. Вступай к нам, сталкер!"),
         QStringLiteral("Label14"), 1920, QStringLiteral("Label13")},
        {2400, QStringLiteral("Image_Ligers"), 375, QStringLiteral("Ligers"), QStringLiteral("Label6"),
         QStringLiteral("Лигеры (Ligers)"), QStringLiteral("Лигр"), QStringLiteral("Label21"), 7335,
         QStringLiteral("Лигеры — помесь льва и тигра: сила одного и хитрость другого.\r\n"
                        "Охотимся стаей, не отступаем."),
         QStringLiteral("Label22"), 3120, QStringLiteral("Label23")},
        {3600, QStringLiteral("Image_Bersercers"), 375, QStringLiteral("Bersercers"),
         QStringLiteral("Label7"), QStringLiteral("Bersercers"), QStringLiteral("Ragnar_Wolf"),
         QStringLiteral("Label20"), 7335,
         QStringLiteral("Нам не нужны ни латы, ни щиты,\r\n"
                        "Ведёт нас ярость сквозь огонь и мрак.\r\n"
                        "Коль в Зоне с берсерком столкнёшься ты,\r\n"
                        "Не жди пощады, кто бы ни был враг!"),
         QStringLiteral("Label19"), 4800, QStringLiteral("Label18")},
        {5280, QStringLiteral("Image_Black_Palmira"), 375, QStringLiteral("Black_Palmira"),
         QStringLiteral("Label5"), QStringLiteral("чОрная пальмира (Black_Palmira)"), QStringLiteral("Кокос"),
         QStringLiteral("Label3"), 7335,
         QStringLiteral(
             "Мы — чОрная пальмира, самый вИселый клан Зоны. Растём там, где ничего не растёт: на "
             "радиоактивном песке, у гнилых болот и даже под стенами города. Любим хорошую шутку, крепкую "
             "мужскую дружбу и редкие артефакты. Чужого не берём, своё не отдаём. Кто пришёл с миром, тот "
             "гость у нашего костра, а кто с оружием, — останется удобрением под пальмой."),
         QString(), 0, QString()},
        {6720, QStringLiteral("Image_Darkness"), 375, QStringLiteral("Darkness"), QStringLiteral("Label8"),
         QStringLiteral("Darkness"), QStringLiteral("Tenebris"), QStringLiteral("Label16"), 1110,
         QStringLiteral("Нет описания"), QString(), 0, QString()},
        {7440, QStringLiteral("Image_Elites"), 330, QStringLiteral("elites"), QStringLiteral("Label2"),
         QStringLiteral("Избранные (Elites)"), QStringLiteral("Аристарх"), QStringLiteral("Label17"), 7335,
         QStringLiteral("Избранные — не просто клан, а круг лучших бойцов и мастеров Зоны. Попасть к нам "
                        "непросто: мы берём только тех, кто доказал своё умение делом, а не словом. Каждый "
                        "из нас отвечает за честь клана головой, а клан стоит за каждого. Мы ценим "
                        "дисциплину, взаимовыручку и верность данному слову."),
         QStringLiteral("Label25"), 8520, QStringLiteral("Label24")},
        {9000, QStringLiteral("Image_Doomed"), 375, QStringLiteral("Doomed"), QStringLiteral("Label31"),
         QStringLiteral("Doomed"), QStringLiteral("Grimm "), QStringLiteral("Label28"), 7335,
         QStringLiteral(
             "Нас называют обречёнными, и мы не спорим. Каждый из нас однажды должен был остаться в Зоне "
             "навсегда: в пасти мутанта, в аномалии, в тёмных коридорах лаборатории. Но мы вернулись. Теперь "
             "нам нечего терять и некого бояться. Мы ходим в самые гиблые места Зоны, берёмся за самые "
             "опасные дела и никогда не бросаем своих. Если и тебе уже нечего терять — приходи, ищи нас."),
         QStringLiteral("Label29"), 10320, QStringLiteral("Label30")},
        {10800, QStringLiteral("Image_Explorers"), 375, QStringLiteral("Explorers"),
         QStringLiteral("Label32"), QStringLiteral("Исследователи (explorers)"), QStringLiteral("Картограф"),
         QStringLiteral("Label35"), 7335,
         QStringLiteral(
             "Мы — исследователи. Пока одни ищут в Зоне лёгкой наживы, а другие воюют за каждый её клочок, "
             "мы уходим туда, где ещё не было ни одной карты. Мы были первыми в пещерах и в шахте, мы прошли "
             "катакомбы до самого дна и знаем, где в старой канализации сухо, а где лучше не ходить без "
             "противогаза. На нашем счету сотни описанных клеток, десятки новых тропинок и мест, где водятся "
             "редкие мутанты. Всё, что мы узнаём, мы пишем в свои журналы, и любой сталкер может спросить у "
             "нас дорогу. Мы не ищем ссор, но и в обиду себя не дадим: каждый из нас умеет стрелять и лечить "
             "раны в походе. Если тебе интересно, что прячет Зона за очередным поворотом, если ты не боишься "
             "темноты и долгой дороги, если компас для тебя дороже автомата — приходи. Карт на всех хватит, "
             "а белых пятен в Зоне ещё много."),
         QStringLiteral("Label34"), 12960, QStringLiteral("Label33")},
        {13440, QStringLiteral("Image_BIOHAZARD"), 375, QStringLiteral("BIOHAZARD"),
         QStringLiteral("Label41"), QStringLiteral("BIOHAZARD"), QStringLiteral("Dr_Spore"),
         QStringLiteral("Label37"), 7335,
         QStringLiteral(
             "BIOHAZARD — клан тех, кто не боится заразы. Мы изучаем мутантов, собираем образцы и знаем, как "
             "выжить там, где воздух ядовит, а вода светится. Наши защитные костюмы стерпят кислоту, наши "
             "аптечки спасут от любой хвори. Мы не лечим врагов и не прощаем предательства."),
         QStringLiteral("Label38"), 14640, QStringLiteral("Label40")},
        {15120, QStringLiteral("Image_ToxicGuards"), 360, QStringLiteral("ToxicGuards"),
         QStringLiteral("Label45"), QStringLiteral("Toxic Guards"), QStringLiteral("Токсин"),
         QStringLiteral("Label42"), 7335,
         QStringLiteral(
             "Toxic Guards — стража ядовитых земель. Там, где кончаются безопасные тропы и начинаются "
             "кислотные болота, стоят наши посты. Мы не пускаем в отравленные места тех, кто не готов к ним, "
             "и выводим оттуда тех, кто зашёл слишком далеко. Противогаз для нас — вторая кожа, а дозиметр — "
             "лучший друг. Мы знаем все ядовитые лужи вокруг муравейника и помним, какая аномалия куда "
             "сдвинулась после выброса. Каждый страж проходит у нас долгую выучку: как ходить по болоту, как "
             "лечить ожог и как отбиться от стаи мутантов в тумане. Мы храним свой устав и верны друг другу. "
             "Хочешь к нам — докажи, что у тебя крепкие нервы и чистая совесть. Слабых не держим, трусов не "
             "берём, болтунов гоним прочь. Слово стража твёрже стали. Зона не прощает ошибок, и мы их тоже "
             "не прощаем."),
         QStringLiteral("Label43"), 17280, QStringLiteral("Label44")},
        {17760, QStringLiteral("Image_roza"), 375, QStringLiteral("roza"), QStringLiteral("Label49"),
         QStringLiteral("Братство Розы (roza)"), QStringLiteral("Шиповник"), QStringLiteral("Label46"), 7335,
         QStringLiteral("Братство Розы — это союз тех, кто даже в Зоне не забыл, что такое красота и честь. "
                        "Наш знак — алая роза, что выросла среди ржавчины, пепла и битого стекла. Мы "
                        "защищаем слабых, держим своё слово и не поднимаем оружия первыми. Но у любой розы "
                        "есть шипы: тот, кто обидит брата или сестру, узнает их остроту."),
         QStringLiteral("Label47"), 18960, QStringLiteral("Label48")},
        {19440, QStringLiteral("Image_Apocalipsys"), 375, QStringLiteral("Apocalipsys"),
         QStringLiteral("Label53"), QStringLiteral("Apocalipsys"), QStringLiteral("Всадник"),
         QStringLiteral("Label50"), 7335,
         QStringLiteral("Конец света уже наступил, просто не все это заметили. Зона растёт, мутанты "
                        "плодятся, а город за стеной живёт так, будто ничего не случилось. Мы — Apocalipsys, "
                        "и мы видим правду. Мы готовимся к последней битве: копим патроны, учимся выживать в "
                        "любой аномалии и не верим сказкам о спасении. Когда придёт время, мы будем стоять "
                        "до конца, плечом к плечу, и не дрогнем. Вступай в наши ряды, пока не поздно."),
         QStringLiteral("Label51"), 20760, QStringLiteral("Label52")},
        {21240, QStringLiteral("Image_Piratez"), 360, QStringLiteral("Piratez"), QStringLiteral("Label57"),
         QStringLiteral("Piratez"), QStringLiteral("Боцман_Сильвер"), QStringLiteral("Label54"), 7335,
         QStringLiteral(
             "Йо-хо-хо, сухопутные крысы! Перед вами Piratez - единственный в Зоне пиратский клан. Нет у нас "
             "моря, зато есть болота, нет корабля, зато есть старый грузовик с чёрным флагом на кабине. Мы "
             "берём на абордаж караваны мутантов, делим добычу поровну и пьём за удачу из трофейных жестяных "
             "кружек, горланя старые песни. Наш капитан знает все тайники от свалки до самого города, а "
             "боцман может чинить любой ствол куском проволоки. Мы не любим скучных законов, но свой кодекс "
             "чтим свято: своих не бросать, долю не утаивать, на сходке не спорить с капитаном. Если в тебе "
             "течёт солёная кровь, если ты любишь риск, золото и хорошую драку - приходи в нашу "
             "кают-компанию у старой дырявой водокачки. Пароль знает каждый: «Пиастры!» Трусам и жадинам "
             "вход закрыт, а остальным - добро пожаловать на борт!"),
         QStringLiteral("Label55"), 23400, QStringLiteral("Label56")},
        {23880, QStringLiteral("Image_medveds"), 375, QStringLiteral("medveds"), QStringLiteral("Label145"),
         QStringLiteral("medveds"), QStringLiteral("Топтыгин"), QStringLiteral("Label141"), 7335,
         QStringLiteral("Медведи — клан неторопливых, но страшно сильных сталкеров. Разбудишь нас зря — "
                        "пеняй на себя. Мёд не предлагать."),
         QStringLiteral("Label143"), 24600, QStringLiteral("Label144")},
        {25200, QStringLiteral("Image_DarkSpiders"), 375, QStringLiteral("DarkSpiders"),
         QStringLiteral("Label146"), QStringLiteral("DarkSpiders"), QStringLiteral("*Не известно*"),
         QStringLiteral("Label151"), 7335,
         QStringLiteral("Тёмные пауки плетут свою сеть незаметно. Мы не любим шума и не лезем на рожон, но "
                        "всё, что попало в нашу паутину, остаётся там навсегда. Мы видим и в темноте, ходим "
                        "бесшумно и умеем ждать. Ты нас не заметишь, пока не станет поздно."),
         QStringLiteral("Label150"), 26160, QStringLiteral("Label149")},
        {26640, QStringLiteral("Image_PI"), 375, QStringLiteral("PIclan"), QStringLiteral("Label70"),
         QStringLiteral("PI (PIclan)"), QStringLiteral("Radian"), QStringLiteral("Label73"), 7335,
         QStringLiteral(
             "PI — клан тех, кто считает. Мы рассчитываем каждый шаг, каждый выстрел, каждую сделку. Три "
             "целых четырнадцать сотых процента удачи, остальное — точный расчёт и трезвая голова."),
         QStringLiteral("Label72"), 27600, QStringLiteral("Label71")},
        {28080, QStringLiteral("Image_Inquisition"), 375, QStringLiteral("Inquisition"),
         QStringLiteral("Label69"), QStringLiteral("Inquisition"), QStringLiteral("Брат_Игнатий"),
         QStringLiteral("Label58"), 7335,
         QStringLiteral(
             "Инквизиция стоит на страже чистоты Зоны. Мы выжигаем гнёзда мутантов, караем мародёров, "
             "предателей и не знаем жалости к тем, кто продал свою совесть за горстку артефактов. Наш суд "
             "скор, но справедлив: каждому мы даём шанс покаяться. Кто готов служить делу, а не наживе, тот "
             "найдёт среди нас братьев. А остальных рассудит огонь!"),
         QStringLiteral("Label67"), 29400, QStringLiteral("Label68")},
        {30000, QStringLiteral("Image_SWDep"), 375, QStringLiteral("Swdep"), QStringLiteral("Label39"),
         QStringLiteral("SW Department (SWDep)"), QStringLiteral("Полковник"), QStringLiteral("Label36"),
         7335,
         QStringLiteral(
             "SW Department — особый отдел Зоны.\r\n"
             "Мы работаем там, где не справляются другие.\r\n"
             "\r\n"
             "Задачи отдела:\r\n"
             "— разведка новых мест и путей;\r\n"
             "— сопровождение караванов и новичков;\r\n"
             "— зачистка логовищ мутантов;\r\n"
             "— охрана своих складов и лагерей;\r\n"
             "— помощь раненым и попавшим в беду.\r\n"
             "\r\n"
             "Устройство отдела:\r\n"
             "— начальник отдела и его заместитель;\r\n"
             "— группа разведки;\r\n"
             "— штурмовая группа;\r\n"
             "— группа обеспечения;\r\n"
             "— учебный взвод для новобранцев.\r\n"
             "\r\n"
             "Правила отдела:\r\n"
             "1. Приказ начальника выполняется без споров.\r\n"
             "2. Своих в Зоне не бросают.\r\n"
             "3. Добыча сдаётся на общий склад и делится по заслугам.\r\n"
             "4. С другими кланами мы живём в мире, пока они живут в мире с нами.\r\n"
             "5. Мародёрство, обман и трусость в бою — позор для сотрудника.\r\n"
             "6. Каждый обязан выходить на общий сбор по первому зову.\r\n"
             "7. Знания о Зоне передаются новичкам без утайки.\r\n"
             "\r\n"
             "Как к нам попасть:\r\n"
             "Напиши начальнику отдела письмо, расскажи о себе, о своём уровне и о том, чем ты можешь быть "
             "полезен отделу. После разговора тебя ждёт испытательный срок в учебном взводе.\r\n"
             "Мы ждём надёжных, смелых и честных."),
         QStringLiteral("Label75"), 36600, QStringLiteral("Label74")},
        {37080, QStringLiteral("Image_UnitedNations"), 375, QStringLiteral("UnitedNations"),
         QStringLiteral("Label76"), QStringLiteral("UnitedNations"), QStringLiteral("Посол"),
         QStringLiteral("Label79"), 7335,
         QStringLiteral(
             "UnitedNations — клан, в котором встретились сталкеры из самых разных краёв. Мы верим, что в "
             "Зоне выживают не одиночки, а те, кто умеет договариваться. Поэтому наш клан открыт для мира: "
             "мы ведём переговоры с соседями, помогаем мирить враждующих и следим, чтобы никто не нарушал "
             "общие для всех правила.\r\n"
             "Но не думайте, что мы только болтаем. Наши миротворцы хорошо вооружены и умеют постоять за "
             "себя и за тех, кто попросил у нас защиты. Мы охраняем торговые тропы, выводим новичков из "
             "опасных мест и приходим на помощь по первому зову.\r\n"
             "В клане действует совет, где у каждого есть голос. Мы не делим людей по силе: важнее, что ты "
             "за человек. Если ты хочешь, чтобы в Зоне стало чуть меньше вражды и чуть больше порядка, — "
             "подай заявку. Наши двери открыты для всех, кто готов уважать чужое слово. Вместе мы сильнее."),
         QStringLiteral("Label78"), 39840, QStringLiteral("Label77")},
    };
    // The table is a function-local static, so it is built once on first use and never rebuilt,
    // and the reference stays valid for the rest of the program. If a description grows, every
    // later top and site row must shift by the same amount. The last site row, 39840, must stay
    // inside ClanPage's 40515-twip clan frame.
    return table;
}

} // namespace Clans
