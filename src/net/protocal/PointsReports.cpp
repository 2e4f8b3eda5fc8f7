/*
 * Posts the player's token to a separate address for each kind of event, through one shared helper
 * that passes no handlers, so a lost report goes unnoticed here.
 */
#include "net/protocal/PointsReports.h"

#include "net/protocal/Protocal.h"

namespace Protocal {
namespace {

void report(const std::string& url) {
    HttpAPI::Post(url, {{"token", token()}});
}

}  // namespace

void Sendjifensavead() {
    report(URL_JIFENAD);
}

void Sendjifensavepasslevel() {
    report(URL_JIFENPASSLEVEL);
}

void Sendjifensaveweixin() {
    report(URL_JIFENWEIXIN);
}

void Sendjifensaveprop() {
    report(URL_JIFENPROP);
}

void Sendjifensavenicheng() {
    report(URL_JIFENNICHENG);
}

void Sendjifensavetouxiang() {
    report(URL_JIFENTOUXIANG);
}

}  // namespace Protocal
