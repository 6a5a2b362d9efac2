/*
 * Finds a form by exact name; the pointer returned refers to a constant of static storage and
 * stays valid.
 */
#include "ProgramForms.hpp"

namespace graphs::oracle {

const ProgramForm* FindForm(std::string_view Name)
{
    static constexpr const ProgramForm* Forms[] = {&NetdumpForm, &HeappathsForm, &LevelwalkForm, &RelaxpathsForm, &TimewalkForm};
    for (const ProgramForm* Form : Forms)
        if (Form->Name == Name) return Form;
    return nullptr;
}

} // namespace graphs::oracle
