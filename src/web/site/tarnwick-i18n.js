// The web viewer's texts in the reader's language: the first of the browser's
// languages the page has, English when English comes first or none fits. The
// English texts are the keys; "{name}" marks a value filled in. The report,
// the info file and every file the page saves stay English, as the programs
// write them.
(function (global) {
    'use strict';

    const texts = {
        de: {
            'Tarnwick': 'Tarnwick',
            'Open maps…': 'Karten öffnen…',
            'Loading…': 'Wird geladen…',
            'Maps': 'Karten',
            'Filter': 'Filtern',
            'Filter maps': 'Karten filtern',
            'Sort maps by': 'Karten sortieren nach',
            'Name': 'Name',
            'Size': 'Größe',
            'Players': 'Spieler',
            'Gold': 'Gold',
            '◀ Previous': '◀ Vorherige',
            'Next ▶': 'Nächste ▶',
            'Previous map (P, Page Up)': 'Vorherige Karte (P, Bild auf)',
            'Next map (N, Page Down)': 'Nächste Karte (N, Bild ab)',
            'Picture': 'Bild',
            'Markers': 'Markierungen',
            'Start positions': 'Startpositionen',
            'All units': 'Alle Einheiten',
            'No markers': 'Keine Markierungen',
            'Mono': 'Schwarzweiß',
            'Zoom out (-)': 'Verkleinern (-)',
            'Zoom out': 'Verkleinern',
            'Fit (0)': 'Einpassen (0)',
            'Fit': 'Einpassen',
            'Zoom in (+)': 'Vergrößern (+)',
            'Zoom in': 'Vergrößern',
            'Map picture': 'Kartenbild',
            'Open .pud or .pud.gz maps, or drop files or a folder here.':
                '.pud- oder .pud.gz-Karten öffnen oder Dateien oder einen Ordner hierher ziehen.',
            'Picture format': 'Bildformat',
            'Picture size in pixels': 'Bildgröße in Pixeln',
            'Save picture': 'Bild speichern',
            'Save PUD Info': 'PUD-Info speichern',
            'Report': 'Bericht',
            'Copy': 'Kopieren',
            'Reading {count} files…': '{count} Dateien werden gelesen…',
            'Reading 1 file…': '1 Datei wird gelesen…',
            '{count} maps': '{count} Karten',
            '{name}: not an address': '{name}: keine Adresse',
            '{name}: only maps on this site can be opened by address':
                '{name}: Per Adresse lassen sich nur Karten dieser Website öffnen',
            'Fetching {name}…': '{name} wird geladen…',
            '{width} x {height}, {terrain}, {players} players':
                '{width} x {height}, {terrain}, {players} Spieler',
            '{width} x {height}, {terrain}, 1 player': '{width} x {height}, {terrain}, 1 Spieler',
            'Report copied': 'Bericht kopiert',
            'No maps (*.pud, *.pud.gz) in what was dropped':
                'Unter dem Abgelegten sind keine Karten (*.pud, *.pud.gz)',
            'Open a map to begin': 'Zum Beginnen eine Karte öffnen',
            'Tarnwick could not start: {message}': 'Tarnwick konnte nicht starten: {message}',
            'Tile {x}, {y}': 'Feld {x}, {y}',
            'Gold Mine: {amount}': 'Goldmine: {amount}',
            'Oil Patch: {amount}': 'Ölfeld: {amount}',
            'Forest': 'Wald',
            'Winter': 'Winter',
            'Wasteland': 'Ödland',
            'Swamp': 'Sumpf',
        },
        ru: {
            'Tarnwick': 'Tarnwick',
            'Open maps…': 'Открыть карты…',
            'Loading…': 'Загрузка…',
            'Maps': 'Карты',
            'Filter': 'Поиск',
            'Filter maps': 'Поиск карт',
            'Sort maps by': 'Сортировать карты по',
            'Name': 'Названию',
            'Size': 'Размеру',
            'Players': 'Игрокам',
            'Gold': 'Золоту',
            '◀ Previous': '◀ Предыдущая',
            'Next ▶': 'Следующая ▶',
            'Previous map (P, Page Up)': 'Предыдущая карта (P, Page Up)',
            'Next map (N, Page Down)': 'Следующая карта (N, Page Down)',
            'Picture': 'Рисунок',
            'Markers': 'Отметки',
            'Start positions': 'Стартовые позиции',
            'All units': 'Все юниты',
            'No markers': 'Без отметок',
            'Mono': 'Чёрно-белый',
            'Zoom out (-)': 'Уменьшить (-)',
            'Zoom out': 'Уменьшить',
            'Fit (0)': 'По размеру окна (0)',
            'Fit': 'По окну',
            'Zoom in (+)': 'Увеличить (+)',
            'Zoom in': 'Увеличить',
            'Map picture': 'Рисунок карты',
            'Open .pud or .pud.gz maps, or drop files or a folder here.':
                'Откройте карты .pud или .pud.gz либо перетащите сюда файлы или папку.',
            'Picture format': 'Формат рисунка',
            'Picture size in pixels': 'Размер рисунка в пикселях',
            'Save picture': 'Сохранить рисунок',
            'Save PUD Info': 'Сохранить сведения о PUD',
            'Report': 'Отчёт',
            'Copy': 'Копировать',
            'Reading {count} files…': 'Чтение файлов: {count}…',
            'Reading 1 file…': 'Чтение файла…',
            '{count} maps': 'Карт: {count}',
            '{name}: not an address': '{name}: это не адрес',
            '{name}: only maps on this site can be opened by address':
                '{name}: по адресу можно открыть только карты с этого сайта',
            'Fetching {name}…': 'Загрузка {name}…',
            '{width} x {height}, {terrain}, {players} players':
                '{width} x {height}, {terrain}, игроков: {players}',
            '{width} x {height}, {terrain}, 1 player': '{width} x {height}, {terrain}, 1 игрок',
            'Report copied': 'Отчёт скопирован',
            'No maps (*.pud, *.pud.gz) in what was dropped':
                'Среди перетащенного нет карт (*.pud, *.pud.gz)',
            'Open a map to begin': 'Откройте карту, чтобы начать',
            'Tarnwick could not start: {message}': 'Не удалось запустить Tarnwick: {message}',
            'Tile {x}, {y}': 'Клетка {x}, {y}',
            'Gold Mine: {amount}': 'Золотой рудник: {amount}',
            'Oil Patch: {amount}': 'Нефтяное пятно: {amount}',
            'Forest': 'Лес',
            'Winter': 'Зима',
            'Wasteland': 'Пустошь',
            'Swamp': 'Болото',
        },
    };

    // The first of `languages` (as navigator.languages gives them) the page has.
    function choose(languages) {
        for (const tag of languages || []) {
            const language = String(tag).toLowerCase().split('-')[0];
            if (language === 'en') return 'en';
            if (texts[language]) return language;
        }
        return 'en';
    }

    const language = choose(global.navigator && (global.navigator.languages ||
                                                  [global.navigator.language]));

    // `english` in the page's language, with `values` filled in.
    function t(english, values) {
        const table = texts[language] || {};
        const text = Object.prototype.hasOwnProperty.call(table, english) ? table[english] : english;
        return text.replace(/\{(\w+)\}/g, (whole, key) =>
            (values && key in values ? String(values[key]) : whole));
    }

    // A read-out of the map library ("Gold Mine: 2,500") in the page's language.
    function site(text) {
        const match = /^(Gold Mine|Oil Patch): (.*)$/.exec(text);
        return match ? t(`${match[1]}: {amount}`, { amount: match[2] }) : text;
    }

    const ATTRIBUTES = ['title', 'aria-label', 'placeholder', 'alt'];

    // Translates the texts and labelling attributes under `root`, leaving out
    // what is marked data-no-translate (the report, the list of maps).
    function translate(root) {
        const walker = document.createTreeWalker(root, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT);
        for (let node = walker.currentNode; node; node = walker.nextNode()) {
            if (node.nodeType === Node.ELEMENT_NODE) {
                if (node.closest('[data-no-translate], script, style')) continue;
                for (const name of ATTRIBUTES) {
                    if (node.hasAttribute(name)) node.setAttribute(name, t(node.getAttribute(name)));
                }
            } else if (node.parentElement && !node.parentElement.closest('[data-no-translate], script, style')) {
                const text = node.nodeValue.trim();
                if (text) node.nodeValue = node.nodeValue.replace(text, t(text));
            }
        }
    }

    if (global.document) {
        global.document.documentElement.lang = language;
        global.document.title = t(global.document.title);
    }

    global.tarnwickI18n = { language, choose, t, site, translate };
})(typeof window !== 'undefined' ? window : globalThis);
