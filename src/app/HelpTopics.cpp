#include "HelpTopics.h"

#include "platform/HelpViewer.h"
#include "platform/ProgramDir.h"

#include <QList>
#include <utility>

namespace app {
namespace {

const QString kHelpFile = QStringLiteral("Torkan.chm");

const std::pair<HelpTopic, const char16_t *> kPages[] = {
    {HelpTopic::NarGeomProverka, u"Nar_Geom_Proverka.htm"},
    {HelpTopic::NarGeomProekt, u"Nar_Geom_Proekt.htm"},
    {HelpTopic::WnuGeomStand, u"Wnu_Geom_Stand.htm"},
    {HelpTopic::WnuGeomCommon, u"Wnu_Geom_Common.htm"},
    {HelpTopic::KonGeom, u"Kon_Geom.htm"},
    {HelpTopic::ProchStand, u"Proch_Stand.htm"},
    {HelpTopic::ProchCommon, u"Proch_Common.htm"},
    {HelpTopic::TabCilindr, u"Tab_Cilindr.htm"},
    {HelpTopic::TabKon, u"Tab_Kon.htm"},
};

} // namespace

QString helpTopicPage(HelpTopic topic)
{
    for (const auto &[t, page] : kPages)
        if (t == topic)
            return QString::fromUtf16(page);
    return {};
}

const QList<HelpTopic> &allHelpTopics()
{
    static const QList<HelpTopic> topics = [] {
        QList<HelpTopic> list;
        for (const auto &entry : kPages)
            list << entry.first;
        return list;
    }();
    return topics;
}

QString helpTopicLocation(const QString &page)
{
    return QStringLiteral("mk:@MSITStore:") + platform::programDir() + kHelpFile + QStringLiteral("::/") + page;
}

void ShowHelpTopic(HelpTopic topic)
{
    platform::startHelpViewer(helpTopicLocation(helpTopicPage(topic)));
}

void showHelpContents()
{
    platform::startHelpViewer(kHelpFile);
}

} // namespace app
