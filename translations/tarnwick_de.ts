<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandTable</name>
    <message>
        <source>&amp;Open single PUD file...	Ctrl+O</source>
        <translation>PUD-Datei ö&amp;ffnen...	Strg+O</translation>
    </message>
    <message>
        <source>Open single PUD file (You can also use Drag&amp;Drop).    To reread the current file, use the Reload PUD function</source>
        <translation>Eine einzelne PUD-Datei öffnen (auch per Drag &amp; Drop).    Um die aktuelle Datei erneut einzulesen, „PUD neu laden“ verwenden</translation>
    </message>
    <message>
        <source>Open PUD</source>
        <translation>PUD öffnen</translation>
    </message>
    <message>
        <source>&amp;Browse a PUD file directory...	Ctrl+B</source>
        <translation>PUD-&amp;Ordner durchsuchen...	Strg+B</translation>
    </message>
    <message>
        <source>Browse directory. List all files (Ctrl+A) or mark individual PUDs using Ctrl/Shift</source>
        <translation>Ordner durchsuchen. Alle Dateien auswählen (Strg+A) oder einzelne PUDs mit Strg/Umschalt markieren</translation>
    </message>
    <message>
        <source>Browse Directory</source>
        <translation>Ordner durchsuchen</translation>
    </message>
    <message>
        <source>&amp;Reload current PUD file	Ctrl+R</source>
        <translation>Aktuelle PUD-Datei &amp;neu laden	Strg+R</translation>
    </message>
    <message>
        <source>Reload current PUD file. In case you changed it in the Map Editor or w/e</source>
        <translation>Aktuelle PUD-Datei neu laden, etwa nach einer Änderung im Karteneditor</translation>
    </message>
    <message>
        <source>Reload PUD</source>
        <translation>PUD neu laden</translation>
    </message>
    <message>
        <source>&amp;Print current PUD file...	Ctrl+P</source>
        <translation>Aktuelle PUD-Datei &amp;drucken...	Strg+P</translation>
    </message>
    <message>
        <source>Print current PUD file</source>
        <translation>Aktuelle PUD-Datei drucken</translation>
    </message>
    <message>
        <source>Print PUD</source>
        <translation>PUD drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>Display a preview of the print result</source>
        <translation>Eine Vorschau des Ausdrucks anzeigen</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Print &amp;Setup...</source>
        <translation>Drucker&amp;einrichtung...</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Drucker und Druckoptionen ändern</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>Save &amp;GIF File...	Ctrl+G</source>
        <translation>Als &amp;GIF-Datei speichern...	Strg+G</translation>
    </message>
    <message>
        <source>Save PUD as GIF file</source>
        <translation>PUD als GIF-Datei speichern</translation>
    </message>
    <message>
        <source>Save GIF File</source>
        <translation>GIF-Datei speichern</translation>
    </message>
    <message>
        <source>Save PUD &amp;Info File...	Ctrl+I</source>
        <translation>PUD-&amp;Infodatei speichern...	Strg+I</translation>
    </message>
    <message>
        <source>Save PUD Information to text file</source>
        <translation>PUD-Informationen in einer Textdatei speichern</translation>
    </message>
    <message>
        <source>Save PUD Info</source>
        <translation>PUD-Info speichern</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Strg+C</translation>
    </message>
    <message>
        <source>Copy the picture or the selected text of the view in use to the clipboard</source>
        <translation>Das Bild oder den markierten Text der aktiven Ansicht in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Picture</source>
        <translation>&amp;Bild kopieren</translation>
    </message>
    <message>
        <source>Copy the map picture, as shown, to the clipboard</source>
        <translation>Das Kartenbild so, wie es angezeigt wird, in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Summary</source>
        <translation>&amp;Zusammenfassung kopieren</translation>
    </message>
    <message>
        <source>Copy the map&apos;s summary text to the clipboard</source>
        <translation>Die Zusammenfassung der Karte in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy Summary</source>
        <translation>Zusammenfassung kopieren</translation>
    </message>
    <message>
        <source>E&amp;xit	Ctrl+X</source>
        <translation>&amp;Beenden	Strg+X</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;First	Ctrl+Home</source>
        <translation>&amp;Erste Datei	Strg+Pos1</translation>
    </message>
    <message>
        <source>Load the first file in the list</source>
        <translation>Die erste Datei der Liste laden</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erste</translation>
    </message>
    <message>
        <source>&amp;Last	Ctrl+End</source>
        <translation>&amp;Letzte Datei	Strg+Ende</translation>
    </message>
    <message>
        <source>Load the last file in the list</source>
        <translation>Die letzte Datei der Liste laden</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzte</translation>
    </message>
    <message>
        <source>&amp;Next	...PageDown, Enter, Right</source>
        <translation>&amp;Nächste Datei	...Bild ab, Eingabe, Rechts</translation>
    </message>
    <message>
        <source>Load the next file in the list</source>
        <translation>Die nächste Datei der Liste laden</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächste</translation>
    </message>
    <message>
        <source>&amp;Previous	...PageUp, BackSpace, Left</source>
        <translation>&amp;Vorherige Datei	...Bild auf, Rücktaste, Links</translation>
    </message>
    <message>
        <source>Load the previous file in the list</source>
        <translation>Die vorherige Datei der Liste laden</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorherige</translation>
    </message>
    <message>
        <source>&amp;All Units	A</source>
        <translation>&amp;Alle Einheiten	A</translation>
    </message>
    <message>
        <source>Display All Units</source>
        <translation>Alle Einheiten anzeigen</translation>
    </message>
    <message>
        <source>All Units</source>
        <translation>Alle Einheiten</translation>
    </message>
    <message>
        <source>&amp;Start Positions	S</source>
        <translation>&amp;Startpositionen	S</translation>
    </message>
    <message>
        <source>Display Start Positions only (square means computer player)</source>
        <translation>Nur Startpositionen anzeigen (Quadrat bedeutet Computerspieler)</translation>
    </message>
    <message>
        <source>Start Positions</source>
        <translation>Startpositionen</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Werkzeugleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <translation>Werkzeugleiste ein/aus</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>Status&amp;leiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Statusleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <translation>Statusleiste ein/aus</translation>
    </message>
    <message>
        <source>S&amp;plit window</source>
        <translation>Fenster &amp;teilen</translation>
    </message>
    <message>
        <source>Split window into panes (select separator position)</source>
        <translation>Fenster in Bereiche teilen (Position des Trennbalkens wählen)</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>* Tip:   See Status Bar hints for most items</source>
        <translation>* Tipp:   Hinweise zu den meisten Einträgen stehen in der Statusleiste</translation>
    </message>
    <message>
        <source>Here you can see the amount of Gold/Oil by hovering over them</source>
        <translation>Zeigen Sie auf eine Goldmine oder ein Ölfeld, um den Vorrat zu sehen</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>&amp;About Tarnwick...</source>
        <translation>Ü&amp;ber Tarnwick...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>Pud Files (*.pud *.pud.gz)</source>
        <translation>PUD-Dateien (*.pud *.pud.gz)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open this file (unless it&apos;s already opened). To reread the currently displaying file, use the Reload PUD function</source>
        <translation>Diese Datei öffnen (sofern noch nicht geöffnet). Um die angezeigte Datei erneut einzulesen, „PUD neu laden“ verwenden</translation>
    </message>
    <message>
        <source>Open this file</source>
        <translation>Diese Datei öffnen</translation>
    </message>
    <message>
        <source>Browsing 0000 of 0000</source>
        <translation>Datei 0000 von 0000</translation>
    </message>
    <message>
        <source>Map Size: 0000x0000</source>
        <translation>Größe: 0000x0000</translation>
    </message>
</context>
<context>
    <name>DocumentMessages</name>
    <message>
        <source>Too Many Files Selected</source>
        <translation>Zu viele Dateien ausgewählt</translation>
    </message>
    <message>
        <source>Not a Warcraft II PUD file</source>
        <translation>Keine PUD-Datei von Warcraft II</translation>
    </message>
    <message>
        <source>Could not open file</source>
        <translation>Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Error Making Picture</source>
        <translation>Fehler beim Erstellen des Bildes</translation>
    </message>
    <message>
        <source>Error Creating Picture</source>
        <translation>Fehler beim Anlegen der Bilddatei</translation>
    </message>
    <message>
        <source>Could not print</source>
        <translation>Drucken fehlgeschlagen</translation>
    </message>
    <message>
        <source>Could not open %1</source>
        <translation>%1 konnte nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>ShellDialogs</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Plain Text File (*.txt)</source>
        <translation>Textdatei (*.txt)</translation>
    </message>
</context>
<context>
    <name>tarnwick::BalancePanel</name>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Not analysed: </source>
        <translation>Nicht ausgewertet: </translation>
    </message>
    <message>
        <source>No start positions</source>
        <translation>Keine Startpositionen</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Fair</translation>
    </message>
    <message>
        <source>Not fair</source>
        <translation>Nicht fair</translation>
    </message>
    <message>
        <source>Show or hide the balance of the start positions</source>
        <translation>Balance der Startpositionen ein- oder ausblenden</translation>
    </message>
</context>
<context>
    <name>tarnwick::CAboutDlg</name>
    <message>
        <source>About Tarnwick</source>
        <translation>Über Tarnwick</translation>
    </message>
    <message>
        <source>Tarnwick version %1</source>
        <translation>Tarnwick Version %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Documentation: &lt;a href=&quot;%1&quot;&gt;man tarnwick&lt;/a&gt;</source>
        <translation>Dokumentation: &lt;a href=&quot;%1&quot;&gt;man tarnwick&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Qt %1 (built with %2)</source>
        <translation>Qt %1 (erstellt mit %2)</translation>
    </message>
    <message>
        <source>A viewer and browser for Warcraft II map files (.pud).</source>
        <translation>Ein Betrachter und Browser für Warcraft-II-Kartendateien (.pud).</translation>
    </message>
    <message>
        <source>Released under the MIT licence.</source>
        <translation>Veröffentlicht unter der MIT-Lizenz.</translation>
    </message>
</context>
<context>
    <name>tarnwick::CBrowseFileDialog</name>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
</context>
<context>
    <name>tarnwick::CMainFrame</name>
    <message>
        <source>Show or hide the map list</source>
        <translation>Kartenliste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Navigate</source>
        <translation>&amp;Navigation</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>GROSS</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>ROLLEN</translation>
    </message>
    <message>
        <source>Browsing %1 of %2</source>
        <translation>Datei %1 von %2</translation>
    </message>
</context>
<context>
    <name>tarnwick::CPudMapView</name>
    <message>
        <source>Map Size: %1x%2</source>
        <translation>Größe: %1x%2</translation>
    </message>
    <message>
        <source>Gold Mine: %1</source>
        <translation>Goldmine: %1</translation>
    </message>
    <message>
        <source>Oil Patch: %1</source>
        <translation>Ölfeld: %1</translation>
    </message>
    <message>
        <source>Map picture</source>
        <translation>Kartenbild</translation>
    </message>
    <message>
        <source>No map is open.</source>
        <translation>Keine Karte geöffnet.</translation>
    </message>
    <message>
        <source>%1 x %2 tiles, terrain: %3, players: %4. Ctrl with the arrow keys steps through the gold mines and oil patches.</source>
        <translation>%1 x %2 Felder, Gelände: %3, Spieler: %4. Strg mit den Pfeiltasten springt zwischen Goldminen und Ölfeldern.</translation>
    </message>
    <message>
        <source>%1 at %2, %3</source>
        <translation>%1 bei %2, %3</translation>
    </message>
</context>
<context>
    <name>tarnwick::CPudTextView</name>
    <message>
        <source>Map report</source>
        <translation>Kartenbericht</translation>
    </message>
</context>
<context>
    <name>tarnwick::CSaveGifDialog</name>
    <message>
        <source>Save GIF File</source>
        <translation>GIF-Datei speichern</translation>
    </message>
    <message>
        <source>GIF Files (*.gif)</source>
        <translation>GIF-Dateien (*.gif)</translation>
    </message>
    <message>
        <source>GIF File Resolution</source>
        <translation>Auflösung der GIF-Datei</translation>
    </message>
    <message>
        <source>Screen Size</source>
        <translation>Bildschirmgröße</translation>
    </message>
    <message>
        <source>PNG Files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>PCX Files (*.pcx)</source>
        <translation>PCX-Dateien (*.pcx)</translation>
    </message>
    <message>
        <source>BMP Files (*.bmp)</source>
        <translation>BMP-Dateien (*.bmp)</translation>
    </message>
    <message>
        <source>ICO Files (*.ico)</source>
        <translation>ICO-Dateien (*.ico)</translation>
    </message>
</context>
<context>
    <name>tarnwick::CStartHint</name>
    <message>
        <source>Recent maps:</source>
        <translation>Zuletzt geöffnete Karten:</translation>
    </message>
    <message>
        <source>Open a map (Ctrl+O), browse a folder (Ctrl+B), or drop maps or a folder here</source>
        <translation>Karte öffnen (Strg+O), Ordner durchsuchen (Strg+B) oder Karten oder einen Ordner hierher ziehen</translation>
    </message>
</context>
<context>
    <name>tarnwick::MapListModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Terrain</source>
        <translation>Gelände</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Oil</source>
        <translation>Öl</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Wald</translation>
    </message>
    <message>
        <source>Winter</source>
        <translation>Winter</translation>
    </message>
    <message>
        <source>Wasteland</source>
        <translation>Ödland</translation>
    </message>
    <message>
        <source>Swamp</source>
        <translation>Sumpf</translation>
    </message>
</context>
<context>
    <name>tarnwick::MapListPanel</name>
    <message>
        <source>Map List</source>
        <translation>Kartenliste</translation>
    </message>
    <message>
        <source>Filter by name or description</source>
        <translation>Nach Name oder Beschreibung filtern</translation>
    </message>
    <message>
        <source>Any size</source>
        <translation>Jede Größe</translation>
    </message>
    <message>
        <source>Any players</source>
        <translation>Beliebig viele Spieler</translation>
    </message>
    <message>
        <source>1 player</source>
        <translation>1 Spieler</translation>
    </message>
    <message numerus="yes">
        <source>%n players</source>
        <translation>
            <numerusform>%n Spieler</numerusform>
            <numerusform>%n Spieler</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading maps: %1 of %2</source>
        <translation>Karten werden gelesen: %1 von %2</translation>
    </message>
    <message>
        <source>%1 of %2 maps shown</source>
        <translation>%1 von %2 Karten angezeigt</translation>
    </message>
</context>
<context>
    <name>tarnwick::TerritoriesPanel</name>
    <message>
        <source>Territories</source>
        <translation>Gebiete</translation>
    </message>
    <message>
        <source>Show or hide the map as the start positions share it out</source>
        <translation>Karte mit den Gebieten der Startpositionen ein- oder ausblenden</translation>
    </message>
</context>
<context>
    <name>tarnwick::TerritoriesView</name>
    <message>
        <source>Tile %1, %2:</source>
        <translation>Feld %1, %2:</translation>
    </message>
    <message>
        <source> no start positions</source>
        <translation> keine Startpositionen</translation>
    </message>
    <message>
        <source>player %1 </source>
        <translation>Spieler %1 </translation>
    </message>
    <message>
        <source>no route</source>
        <translation>kein Weg</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <translation>%1 Schritte</translation>
    </message>
</context>
</TS>
