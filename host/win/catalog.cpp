// The catalog of the module's dialog templates, named by the label rules.
#include "catalog_testing.h"

#include "control_labels.h"
#include "window_table.h"

namespace host::win {

// Declared by hand, so it must be kept in step with the definition.
std::vector<const ::win::DialogTemplate*> moduleDialogTemplates();  // resources.cpp

std::vector<CatalogDialog> dialogCatalog() {
    std::vector<CatalogDialog> out;
    for (const ::win::DialogTemplate* t : moduleDialogTemplates()) {
        // Laid out once per template; the caption and the labels are both worked out from this
        // whole list, and i below indexes it.
        const std::vector<LaidControl> laid = laidControls(*t);
        CatalogDialog d;
        d.id = t->id;
        d.pane = isPaneStyle(t->style);
        d.caption = narrow(dialogCaption(t->caption, laid));
        for (std::size_t i = 0; i < laid.size(); ++i) {
            CatalogControl c;
            c.id = laid[i].id;
            c.kind = controlKind(laid[i].className, laid[i].style);
            c.text = narrow(laid[i].text);
            const std::string label = narrow(controlLabel(laid, i));
            // Compared in the shown form, while c.text keeps the template's text. An empty label
            // therefore means that the control is labelled by its own text.
            if (label != narrow(shownText(laid[i].text))) c.label = label;
            d.controls.push_back(std::move(c));
        }
        out.push_back(std::move(d));
    }
    return out;
}

} // namespace host::win
