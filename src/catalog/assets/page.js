// A map page: the amount of the gold mine or oil patch under the pointer (or
// under the keyboard focus) shows in the status line, as in the program's
// status bar.
"use strict";
(function () {
    const status = document.getElementById("status");
    if (!status) return;
    const idle = status.textContent;
    for (const site of document.querySelectorAll(".site")) {
        const show = () => { status.textContent = site.dataset.text; };
        const hide = () => { status.textContent = idle; };
        site.addEventListener("mouseenter", show);
        site.addEventListener("mouseleave", hide);
        site.addEventListener("focus", show);
        site.addEventListener("blur", hide);
        // A tap on a phone: no pointer rests, so the amount stays until the next tap.
        site.addEventListener("click", show);
    }
})();
