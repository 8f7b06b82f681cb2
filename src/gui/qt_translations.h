#pragma once

#include <QString>
#include <memory>

class QTranslator;

namespace vkm {

// The file name of Qt's own texts for a language set: "qtbase_zh_CN" for set 1; empty for the English
// sets, which need none.
QString qtTranslationName(int setNumber);

// Qt's own texts (file dialogs, standard buttons) in the language of the set shown. Holds at most one
// translator on the application; removing it (or destroying this) brings back Qt's English.
class QtTranslations {
public:
    QtTranslations();
    ~QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    // Installs the set's translation from Qt's translations folder, or removes the one installed. A
    // missing file leaves Qt's English.
    void useForSet(int setNumber);
    // The file installed now; empty for none.
    QString installedName() const { return installedName_; }

private:
    std::unique_ptr<QTranslator> translator_;
    QString installedName_;
};

} // namespace vkm
