<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CommandTable</name>
    <message>
        <source>&amp;Open single PUD file...	Ctrl+O</source>
        <translation>&amp;Открыть файл PUD...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open single PUD file (You can also use Drag&amp;Drop).    To reread the current file, use the Reload PUD function</source>
        <translation>Открыть один файл PUD (можно также перетащить его в окно).    Чтобы перечитать текущий файл, используйте команду «Перечитать файл PUD»</translation>
    </message>
    <message>
        <source>Open PUD</source>
        <translation>Открыть PUD</translation>
    </message>
    <message>
        <source>&amp;Browse a PUD file directory...	Ctrl+B</source>
        <translation>Просмотр &amp;папки с файлами PUD...	Ctrl+B</translation>
    </message>
    <message>
        <source>Browse directory. List all files (Ctrl+A) or mark individual PUDs using Ctrl/Shift</source>
        <translation>Просмотр папки. Выберите все файлы (Ctrl+A) или отметьте отдельные файлы PUD с помощью Ctrl/Shift</translation>
    </message>
    <message>
        <source>Browse Directory</source>
        <translation>Просмотр папки</translation>
    </message>
    <message>
        <source>&amp;Reload current PUD file	Ctrl+R</source>
        <translation>Перечитать текущий &amp;файл PUD	Ctrl+R</translation>
    </message>
    <message>
        <source>Reload current PUD file. In case you changed it in the Map Editor or w/e</source>
        <translation>Перечитать текущий файл PUD, например после правки в редакторе карт</translation>
    </message>
    <message>
        <source>Reload PUD</source>
        <translation>Перечитать PUD</translation>
    </message>
    <message>
        <source>&amp;Print current PUD file...	Ctrl+P</source>
        <translation>Пе&amp;чать текущего файла PUD...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print current PUD file</source>
        <translation>Напечатать текущий файл PUD</translation>
    </message>
    <message>
        <source>Print PUD</source>
        <translation>Печать PUD</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Предварительный про&amp;смотр</translation>
    </message>
    <message>
        <source>Display a preview of the print result</source>
        <translation>Показать, как будет выглядеть печать</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Print &amp;Setup...</source>
        <translation>&amp;Настройка печати...</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Выбрать принтер и изменить параметры печати</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Настройка печати</translation>
    </message>
    <message>
        <source>Save &amp;GIF File...	Ctrl+G</source>
        <translation>Сохранить как &amp;GIF...	Ctrl+G</translation>
    </message>
    <message>
        <source>Save PUD as GIF file</source>
        <translation>Сохранить карту PUD в файл GIF</translation>
    </message>
    <message>
        <source>Save GIF File</source>
        <translation>Сохранить файл GIF</translation>
    </message>
    <message>
        <source>Save PUD &amp;Info File...	Ctrl+I</source>
        <translation>Сохранить с&amp;ведения о PUD...	Ctrl+I</translation>
    </message>
    <message>
        <source>Save PUD Information to text file</source>
        <translation>Сохранить сведения о карте PUD в текстовый файл</translation>
    </message>
    <message>
        <source>Save PUD Info</source>
        <translation>Сохранить сведения о PUD</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Копировать	Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the picture or the selected text of the view in use to the clipboard</source>
        <translation>Скопировать в буфер обмена рисунок или выделенный текст активной области</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy &amp;Picture</source>
        <translation>Копировать &amp;рисунок</translation>
    </message>
    <message>
        <source>Copy the map picture, as shown, to the clipboard</source>
        <translation>Скопировать рисунок карты в том виде, как он показан, в буфер обмена</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Копировать рисунок</translation>
    </message>
    <message>
        <source>Copy &amp;Summary</source>
        <translation>Копировать &amp;сводку</translation>
    </message>
    <message>
        <source>Copy the map&apos;s summary text to the clipboard</source>
        <translation>Скопировать сводку по карте в буфер обмена</translation>
    </message>
    <message>
        <source>Copy Summary</source>
        <translation>Копировать сводку</translation>
    </message>
    <message>
        <source>E&amp;xit	Ctrl+X</source>
        <translation>В&amp;ыход	Ctrl+X</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>Завершить работу программы</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>&amp;First	Ctrl+Home</source>
        <translation>&amp;Первый	Ctrl+Home</translation>
    </message>
    <message>
        <source>Load the first file in the list</source>
        <translation>Загрузить первый файл списка</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Первый</translation>
    </message>
    <message>
        <source>&amp;Last	Ctrl+End</source>
        <translation>П&amp;оследний	Ctrl+End</translation>
    </message>
    <message>
        <source>Load the last file in the list</source>
        <translation>Загрузить последний файл списка</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Последний</translation>
    </message>
    <message>
        <source>&amp;Next	...PageDown, Enter, Right</source>
        <translation>&amp;Следующий	...PageDown, Enter, Вправо</translation>
    </message>
    <message>
        <source>Load the next file in the list</source>
        <translation>Загрузить следующий файл списка</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующий</translation>
    </message>
    <message>
        <source>&amp;Previous	...PageUp, BackSpace, Left</source>
        <translation>П&amp;редыдущий	...PageUp, Backspace, Влево</translation>
    </message>
    <message>
        <source>Load the previous file in the list</source>
        <translation>Загрузить предыдущий файл списка</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предыдущий</translation>
    </message>
    <message>
        <source>&amp;All Units	A</source>
        <translation>&amp;Все юниты	A</translation>
    </message>
    <message>
        <source>Display All Units</source>
        <translation>Показать все юниты</translation>
    </message>
    <message>
        <source>All Units</source>
        <translation>Все юниты</translation>
    </message>
    <message>
        <source>&amp;Start Positions	S</source>
        <translation>&amp;Стартовые позиции	S</translation>
    </message>
    <message>
        <source>Display Start Positions only (square means computer player)</source>
        <translation>Показать только стартовые позиции (квадрат — компьютерный игрок)</translation>
    </message>
    <message>
        <source>Start Positions</source>
        <translation>Стартовые позиции</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Панель инструментов</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Показать или скрыть панель инструментов</translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>Ст&amp;рока состояния</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Показать или скрыть строку состояния</translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <source>S&amp;plit window</source>
        <translation>Ра&amp;зделить окно</translation>
    </message>
    <message>
        <source>Split window into panes (select separator position)</source>
        <translation>Разделить окно на области (укажите положение разделителя)</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Разделить</translation>
    </message>
    <message>
        <source>* Tip:   See Status Bar hints for most items</source>
        <translation>* Совет:   подсказки к большинству пунктов — в строке состояния</translation>
    </message>
    <message>
        <source>Here you can see the amount of Gold/Oil by hovering over them</source>
        <translation>Наведите указатель на рудник или нефть, чтобы увидеть их запас</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Параметры страницы</translation>
    </message>
    <message>
        <source>&amp;About Tarnwick...</source>
        <translation>&amp;О программе Tarnwick...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Показать сведения о программе, номер версии и авторские права</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Последний файл</translation>
    </message>
    <message>
        <source>Pud Files (*.pud *.pud.gz)</source>
        <translation>Файлы PUD (*.pud *.pud.gz)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Open this file (unless it&apos;s already opened). To reread the currently displaying file, use the Reload PUD function</source>
        <translation>Открыть этот файл (если он ещё не открыт). Чтобы перечитать показанный файл, используйте команду «Перечитать файл PUD»</translation>
    </message>
    <message>
        <source>Open this file</source>
        <translation>Открыть этот файл</translation>
    </message>
    <message>
        <source>Browsing 0000 of 0000</source>
        <translation>Файл 0000 из 0000</translation>
    </message>
    <message>
        <source>Map Size: 0000x0000</source>
        <translation>Размер: 0000x0000</translation>
    </message>
</context>
<context>
    <name>DocumentMessages</name>
    <message>
        <source>Too Many Files Selected</source>
        <translation>Выбрано слишком много файлов</translation>
    </message>
    <message>
        <source>Not a Warcraft II PUD file</source>
        <translation>Это не файл PUD для Warcraft II</translation>
    </message>
    <message>
        <source>Could not open file</source>
        <translation>Не удалось открыть файл</translation>
    </message>
    <message>
        <source>Error Making Picture</source>
        <translation>Ошибка построения рисунка</translation>
    </message>
    <message>
        <source>Error Creating Picture</source>
        <translation>Ошибка создания файла рисунка</translation>
    </message>
    <message>
        <source>Could not print</source>
        <translation>Не удалось напечатать</translation>
    </message>
    <message>
        <source>Could not open %1</source>
        <translation>Не удалось открыть %1</translation>
    </message>
</context>
<context>
    <name>ShellDialogs</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Plain Text File (*.txt)</source>
        <translation>Текстовый файл (*.txt)</translation>
    </message>
</context>
<context>
    <name>tarnwick::BalancePanel</name>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>Not analysed: </source>
        <translation>Не проанализировано: </translation>
    </message>
    <message>
        <source>No start positions</source>
        <translation>Нет стартовых позиций</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Сбалансирована</translation>
    </message>
    <message>
        <source>Not fair</source>
        <translation>Не сбалансирована</translation>
    </message>
    <message>
        <source>Show or hide the balance of the start positions</source>
        <translation>Показать или скрыть баланс стартовых позиций</translation>
    </message>
</context>
<context>
    <name>tarnwick::CAboutDlg</name>
    <message>
        <source>About Tarnwick</source>
        <translation>О программе Tarnwick</translation>
    </message>
    <message>
        <source>Tarnwick version %1</source>
        <translation>Tarnwick, версия %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Documentation: &lt;a href=&quot;%1&quot;&gt;man tarnwick&lt;/a&gt;</source>
        <translation>Документация: &lt;a href=&quot;%1&quot;&gt;man tarnwick&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Qt %1 (built with %2)</source>
        <translation>Qt %1 (собрано с %2)</translation>
    </message>
    <message>
        <source>A viewer and browser for Warcraft II map files (.pud).</source>
        <translation>Программа для просмотра файлов карт Warcraft II (.pud).</translation>
    </message>
    <message>
        <source>Released under the MIT licence.</source>
        <translation>Распространяется по лицензии MIT.</translation>
    </message>
</context>
<context>
    <name>tarnwick::CBrowseFileDialog</name>
    <message>
        <source>Browse</source>
        <translation>Просмотр</translation>
    </message>
</context>
<context>
    <name>tarnwick::CMainFrame</name>
    <message>
        <source>Show or hide the map list</source>
        <translation>Показать или скрыть список карт</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Выделить &amp;всё</translation>
    </message>
    <message>
        <source>&amp;Navigate</source>
        <translation>П&amp;ереход</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <source>Browsing %1 of %2</source>
        <translation>Файл %1 из %2</translation>
    </message>
</context>
<context>
    <name>tarnwick::CPudMapView</name>
    <message>
        <source>Map Size: %1x%2</source>
        <translation>Размер: %1x%2</translation>
    </message>
    <message>
        <source>Gold Mine: %1</source>
        <translation>Золотой рудник: %1</translation>
    </message>
    <message>
        <source>Oil Patch: %1</source>
        <translation>Нефтяное пятно: %1</translation>
    </message>
    <message>
        <source>Map picture</source>
        <translation>Рисунок карты</translation>
    </message>
    <message>
        <source>No map is open.</source>
        <translation>Карта не открыта.</translation>
    </message>
    <message>
        <source>%1 x %2 tiles, terrain: %3, players: %4. Ctrl with the arrow keys steps through the gold mines and oil patches.</source>
        <translation>%1 x %2 клеток, местность: %3, игроков: %4. Ctrl со стрелками переходит между золотыми рудниками и нефтяными пятнами.</translation>
    </message>
    <message>
        <source>%1 at %2, %3</source>
        <translation>%1, клетка %2, %3</translation>
    </message>
</context>
<context>
    <name>tarnwick::CPudTextView</name>
    <message>
        <source>Map report</source>
        <translation>Отчёт о карте</translation>
    </message>
</context>
<context>
    <name>tarnwick::CSaveGifDialog</name>
    <message>
        <source>Save GIF File</source>
        <translation>Сохранить файл GIF</translation>
    </message>
    <message>
        <source>GIF Files (*.gif)</source>
        <translation>Файлы GIF (*.gif)</translation>
    </message>
    <message>
        <source>GIF File Resolution</source>
        <translation>Размер рисунка GIF</translation>
    </message>
    <message>
        <source>Screen Size</source>
        <translation>Как на экране</translation>
    </message>
    <message>
        <source>PNG Files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <source>PCX Files (*.pcx)</source>
        <translation>Файлы PCX (*.pcx)</translation>
    </message>
    <message>
        <source>BMP Files (*.bmp)</source>
        <translation>Файлы BMP (*.bmp)</translation>
    </message>
    <message>
        <source>ICO Files (*.ico)</source>
        <translation>Файлы ICO (*.ico)</translation>
    </message>
</context>
<context>
    <name>tarnwick::CStartHint</name>
    <message>
        <source>Recent maps:</source>
        <translation>Недавние карты:</translation>
    </message>
    <message>
        <source>Open a map (Ctrl+O), browse a folder (Ctrl+B), or drop maps or a folder here</source>
        <translation>Откройте карту (Ctrl+O), выберите папку (Ctrl+B) или перетащите сюда карты или папку</translation>
    </message>
</context>
<context>
    <name>tarnwick::MapListModel</name>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Размеры</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Игроки</translation>
    </message>
    <message>
        <source>Terrain</source>
        <translation>Местность</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Золото</translation>
    </message>
    <message>
        <source>Oil</source>
        <translation>Нефть</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Лес</translation>
    </message>
    <message>
        <source>Winter</source>
        <translation>Зима</translation>
    </message>
    <message>
        <source>Wasteland</source>
        <translation>Пустошь</translation>
    </message>
    <message>
        <source>Swamp</source>
        <translation>Болото</translation>
    </message>
</context>
<context>
    <name>tarnwick::MapListPanel</name>
    <message>
        <source>Map List</source>
        <translation>Список карт</translation>
    </message>
    <message>
        <source>Filter by name or description</source>
        <translation>Поиск по названию или описанию</translation>
    </message>
    <message>
        <source>Any size</source>
        <translation>Любой размер</translation>
    </message>
    <message>
        <source>Any players</source>
        <translation>Любое число игроков</translation>
    </message>
    <message>
        <source>1 player</source>
        <translation>1 игрок</translation>
    </message>
    <message numerus="yes">
        <source>%n players</source>
        <translation>
            <numerusform>%n игрок</numerusform>
            <numerusform>%n игрока</numerusform>
            <numerusform>%n игроков</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading maps: %1 of %2</source>
        <translation>Чтение карт: %1 из %2</translation>
    </message>
    <message>
        <source>%1 of %2 maps shown</source>
        <translation>Показано карт: %1 из %2</translation>
    </message>
</context>
<context>
    <name>tarnwick::TerritoriesPanel</name>
    <message>
        <source>Territories</source>
        <translation>Территории</translation>
    </message>
    <message>
        <source>Show or hide the map as the start positions share it out</source>
        <translation>Показать или скрыть карту, поделённую между стартовыми позициями</translation>
    </message>
</context>
<context>
    <name>tarnwick::TerritoriesView</name>
    <message>
        <source>Tile %1, %2:</source>
        <translation>Клетка %1, %2:</translation>
    </message>
    <message>
        <source> no start positions</source>
        <translation> нет стартовых позиций</translation>
    </message>
    <message>
        <source>player %1 </source>
        <translation>игрок %1 </translation>
    </message>
    <message>
        <source>no route</source>
        <translation>нет пути</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <translation>шагов: %1</translation>
    </message>
</context>
</TS>
