/*
 * The environment is read anew at each call, and a variable set to nothing counts as unset; the
 * URL template takes in whatever host that gives.
 */
#include "help/library/model/KnowledgeBaseDefaults.h"

namespace vandrel {

QString ORVEX_KB_HOSTNAME() {
    const QString host = qEnvironmentVariable("VANDREL_KB_HOST");
    return host.isEmpty() ? QStringLiteral("kb.orvex.invalid") : host;
}

QString ORVEX_WEB_DOMAIN() {
    const QString domain = qEnvironmentVariable("VANDREL_SUPPORT_DOMAIN");
    return domain.isEmpty() ? QStringLiteral(".orvex.invalid") : domain;
}

QString ORVEX_KB_URL_DEFAULT_VALUE() {
    return "http://" + ORVEX_KB_HOSTNAME() +
           "/searchredir.html?bucket=lumendex&as_oq='product'&val='query'";
}

} // namespace vandrel
